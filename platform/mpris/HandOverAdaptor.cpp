/*
 * Converts the received list to UTF-8 strings in the same order and queues it with openSoon, so
 * the call returns before anything is opened.
 */
#include "platform/mpris/HandOverAdaptor.h"

#include "platform/mpris/MprisService.h"

namespace wavelon {

HandOverAdaptor::HandOverAdaptor(QObject* object, MprisService& service)
    : QDBusAbstractAdaptor(object), service_(service) {}

void HandOverAdaptor::Open(const QStringList& locations) {
    std::vector<std::string> opened;
    for (const QString& location : locations) opened.push_back(location.toStdString());
    service_.openSoon(std::move(opened));
}

}  // namespace wavelon
