#pragma once

#include <session/session.h>

namespace halcyon {

// The receiver's whiteboard as a participant of the meeting, so that it can be presented like
// one.
class WhiteboardSession : public Session
{
    Q_OBJECT
public:
    explicit WhiteboardSession(const QJsonObject &node);
    explicit WhiteboardSession(QObject *parent = nullptr);

    QJsonObject toJson() const override;
};

} // namespace halcyon
