#pragma once

#include <QByteArrayView>
#include <QString>

namespace wavelon {

// Text for showing a name or line whose bytes may not be UTF-8. Names from older Korean
// archives are in the legacy code page (CP949), so bytes that are not UTF-8 are read as
// CP949: the whole text when it is CP949 throughout, otherwise word by word (a line that
// joins UTF-8 texts with such a name). Whatever fits neither shows as replacement
// characters. For display only: the bytes themselves are what reaches the file again.
QString displayText(QByteArrayView bytes);

}  // namespace wavelon
