#pragma once

#include "platform/system/ProcessRunner.h"

#include <QString>

class QWidget;

namespace wavelon {

class MessageBox;

// Opens documents and web addresses with the desktop's default program (xdg-open) and
// reports the four failures the player knows in a message box.
//
// xdg-open's exit status maps to the messages as follows:
//   2 (file not found)                      -> "파일 에러!!"   target missing
//   3 (required tool missing), or xdg-open
//     missing, not startable or crashed     -> "연결 에러!!"   opener unusable
//   1 (syntax error: empty or malformed)    -> "형식 에러!!"   unsupported target
//   4 (the opening program failed)          -> "일반 에러!!"   no associated program
// 0 and every other status show nothing. Desktop openers (gio, kde-open, exo-open) fail
// with 4 when no program is associated with the target; xdg-open's own generic
// fallback uses 3 for that case, which then reads as an unusable opener.
class MoShell {
public:
    MoShell(ProcessRunner& runner, MessageBox& messages);

    // Starts the opener on target and returns at once; the message, if any, follows
    // when the opener has ended. owner may be closed meanwhile.
    void ShellOpen(QWidget* owner, const QString& target);

    // The message for one outcome of the opener, empty when nothing is to be shown.
    static QString messageFor(const ProcessOutcome& outcome);

    // The argument handed to the opener: a target that starts with "-" is made a
    // relative path so that the opener cannot take it for an option.
    static QString openerArgument(const QString& target);

private:
    ProcessRunner& runner_;
    MessageBox& messages_;
};

}  // namespace wavelon
