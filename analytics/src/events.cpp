/*
 * Produces the JSON data of each event type, which Analytics::track() pairs with the event's
 * schema address before handing it to the tracker. The concrete version's override is the one that
 * runs, and it lists "id" itself instead of extending the base's result, so a key added to
 * BaseEvent::to_json() would not show up in the versioned events.
 */
#include <analytics/events_common.h>
#include <analytics/events_mobile.h>

// Every event family base gives {"id": id}, like BaseEvent.

namespace events::common {

// The qualified call bypasses virtual dispatch, so it runs BaseEvent's version and cannot come
// back to an override.
json action::ActionEventBase::to_json() const { return BaseEvent::to_json(); }
json action::v1_0_0::ActionEvent::to_json() const { return json{{"id", id}}; }

json duration::DurationEventBase::to_json() const { return BaseEvent::to_json(); }
// The three parts are sent separately and not normalised: mins of 90 stays 90 and does not carry
// into hours.
json duration::v1_0_0::DurationEvent::to_json() const
{
    return json{{"id", id}, {"hours", hours}, {"mins", mins}, {"secs", secs}};
}

json close_conn::CloseConnectionEventBase::to_json() const { return BaseEvent::to_json(); }
json close_conn::v1_0_0::CloseConnectionEvent::to_json() const
{
    return json{{"id", id}, {"safely", safely}};
}

json close_doc::CloseDocEventBase::to_json() const { return BaseEvent::to_json(); }
json close_doc::v1_0_0::CloseDocEvent::to_json() const
{
    return json{{"id", id}, {"close_opt", close_opt}};
}

json counter::CounterEventBase::to_json() const { return BaseEvent::to_json(); }
json counter::v1_0_0::CounterEvent::to_json() const
{
    return json{{"id", id}, {"qtty", qtty}};
}

json errorinfo::ErrorInfoBase::to_json() const { return BaseEvent::to_json(); }
json errorinfo::v1_0_0::ErrorInfo::to_json() const
{
    return json{{"id", id}, {"error", error}};
}

json paint::PaintEventBase::to_json() const { return BaseEvent::to_json(); }
// Pen and color are optional: an empty one is left out altogether instead of being sent as "".
// With only color set to "red", the result holds id and color.
json paint::v1_0_0::PaintEvent::to_json() const
{
    json data{{"id", id}};
    if (!pen.empty())
        data["pen"] = pen;
    if (!color.empty())
        data["color"] = color;
    return data;
}

json save_doc::SaveDocEventBase::to_json() const { return BaseEvent::to_json(); }
json save_doc::v1_0_0::SaveDocEvent::to_json() const
{
    return json{{"id", id}, {"using_default_name", using_default_name}};
}

json stream::StreamEventBase::to_json() const { return BaseEvent::to_json(); }
json stream::v1_0_0::StreamEvent::to_json() const { return json{{"id", id}}; }

json user_registered::UserRegisteredEventBase::to_json() const { return BaseEvent::to_json(); }
json user_registered::v1_0_0::UserRegisteredEvent::to_json() const
{
    return json{{"id", id}, {"product", product}};
}

} // namespace events::common

namespace events::mobile {

json ViewEventBase::to_json() const { return BaseEvent::to_json(); }
// Adds nothing to the id; what tells this event from the others with the same data is its schema
// address.
json view::v1_0_0::ViewEvent::to_json() const { return json{{"id", id}}; }

} // namespace events::mobile
