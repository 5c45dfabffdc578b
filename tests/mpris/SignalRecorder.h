#pragma once

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QObject>
#include <QVariantMap>
#include <vector>

namespace wavelon::testing {

// Keeps every D-Bus signal it is connected to.
class SignalRecorder final : public QObject {
    Q_OBJECT

public:
    std::vector<QDBusMessage> messages;

    // The changed properties of every PropertiesChanged so far, merged, and forgotten.
    QVariantMap takeChanges() {
        QVariantMap merged;
        for (const QDBusMessage& message : messages) {
            if (message.member() == QLatin1String("PropertiesChanged"))
                merged.insert(qdbus_cast<QVariantMap>(message.arguments().at(1)));
        }
        messages.clear();
        return merged;
    }

public slots:
    void record(const QDBusMessage& message) { messages.push_back(message); }
};

}  // namespace wavelon::testing
