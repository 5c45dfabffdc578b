#pragma once

#include "platform/system/ProcessRunner.h"

#include <QObject>

namespace wavelon {

// ProcessRunner over QProcess. Each run's QProcess is a child of the runner and is
// deleted once its outcome has been delivered.
class QtProcessRunner final : public QObject, public ProcessRunner {
    Q_OBJECT
public:
    explicit QtProcessRunner(QObject* parent = nullptr);
    ~QtProcessRunner() override;

    void run(const QString& program, const QStringList& arguments, Finished finished) override;
    bool startDetached(const QString& program, const QStringList& arguments) override;
};

}  // namespace wavelon
