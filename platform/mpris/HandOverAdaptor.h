#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace wavelon {

class MprisService;

// org.wavelon.Wavelon on the player's object: how a second start hands its command
// line to the player that runs.
class HandOverAdaptor final : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.wavelon.Wavelon")

public:
    static constexpr const char* kInterface = "org.wavelon.Wavelon";

    HandOverAdaptor(QObject* object, MprisService& service);

public slots:
    // "file://" URIs and URLs, in the order they were given.
    void Open(const QStringList& locations);

private:
    MprisService& service_;
};

}  // namespace wavelon
