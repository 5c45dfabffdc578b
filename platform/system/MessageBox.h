#pragma once

#include <QString>

class QWidget;

namespace wavelon {

// The title of the player's own message boxes.
inline constexpr char kMessageTitle[] = "Wavelon(6.1.2)";

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// The platform's modal message box. Windows and services show their fixed messages
// through this interface so that tests can record them instead.
class MessageBox {
public:
    virtual ~MessageBox() = default;

    // Shows the box modally over owner (may be null) and returns the button chosen;
    // closing the box without a button counts as Ok or No.
    virtual MessageAnswer show(QWidget* owner, const QString& title, const QString& text,
                               MessageIcon icon, MessageButtons buttons) = 0;
};

}  // namespace wavelon
