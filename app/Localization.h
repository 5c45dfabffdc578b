#pragma once

class QApplication;

namespace wavelon {

// The whole interface is Korean, whatever the user's locale: Qt's own texts (buttons,
// file dialogs) come in Korean, and every control that names no font of its own uses
// the "굴림" chain, so rows in Hangul and in Latin letters look alike.
void applyKoreanLook(QApplication& app);

}  // namespace wavelon
