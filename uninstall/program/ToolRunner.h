#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wavelon {

// Runs the removal tool beside the uninstaller and tells how it ended, while the
// caller's event loop goes on; apart so that tests start nothing.
class ToolRunner {
public:
    struct Ending {
        bool succeeded = false;  // it exited by itself with status 0
        QString report;          // what it wrote about the removal
    };
    using WhenEnded = std::function<void(const Ending&)>;

    virtual ~ToolRunner() = default;
    // Returns whether the program could be started. `whenEnded` is called once, from the
    // event loop, when it has ended.
    virtual bool start(const QString& program, const QStringList& arguments,
                       WhenEnded whenEnded) = 0;
    virtual bool running() const = 0;
};

}  // namespace wavelon
