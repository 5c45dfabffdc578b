#pragma once

class QMenu;

namespace wavelon {

// Screen readers read the items of `menu` with their captions as drawn, "&" included
// ("타이머 & 컴퓨터 종료"), where Qt would take "&" for a mnemonic marker and drop it;
// a caption that changes is announced as a changed name.
void announceLiteralCaptions(QMenu& menu);

}  // namespace wavelon
