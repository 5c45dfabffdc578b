/*
 * Turns requests to the system into list entries that tests read, with replies taken from fields
 * that tests set.
 */
#include "tests/support/SystemDoubles.h"

namespace wavelon::testing {

MessageAnswer RecordingMessageBox::show(QWidget* owner, const QString& title, const QString& text,
                                        MessageIcon icon, MessageButtons buttons) {
    // Whether there was an owner is kept apart, as the QPointer becomes null once the widget is
    // destroyed.
    shown.push_back({owner, owner != nullptr, title, text, icon, buttons});
    // The box is already recorded here, and answer is read afterwards, so the callback may still
    // change it.
    if (whileOpen) whileOpen();
    return buttons == MessageButtons::YesNo ? answer : MessageAnswer::Ok;
}

void RecordingProcessRunner::run(const QString& program, const QStringList& arguments,
                                 Finished finished) {
    runs.push_back({program, arguments, std::move(finished)});
}

bool RecordingProcessRunner::startDetached(const QString& program, const QStringList& arguments) {
    runs.push_back({program, arguments, {}});
    return detachedStarts;
}

std::vector<PowerAction> RecordingPower::actions() const {
    std::vector<PowerAction> list;
    for (const Request& request : requests) list.push_back(request.action);
    return list;
}

void RecordingPower::record(PowerAction action, Done done) {
    if (passTo) {
        // The completion moves on to passTo, so the entry keeps an empty one.
        requests.push_back({action, {}});
        requestPower(*passTo, action, std::move(done));
    } else {
        requests.push_back({action, std::move(done)});
    }
}

}  // namespace wavelon::testing
