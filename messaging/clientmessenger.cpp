/*
 * Holds the base setClientUid, which logs a warning and ignores the uid.
 */
#include <messaging/clientmessenger.h>

#include <QDebug>

namespace halcyon {

void ClientMessenger::setClientUid(QString)
{
    qWarning() << "Unimplemented code.";
}

} // namespace halcyon
