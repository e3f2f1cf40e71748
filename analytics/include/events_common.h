/*
 * Ties each kind of host event to its schema and holds the values sent with it. The id travels up
 * through the base class into BaseEvent, while values beyond the id stay in the versioned class.
 * Analytics::track takes the event by non-const reference, so the host needs a named object, which
 * may live on the stack. It sees that object as a BaseEvent, so the virtual to_json() is what
 * brings the subclass's values into the JSON.
 */
#pragma once

// Events of the "com.orbano.common" vendor.

#include <vector>

#include <analytics/base_event.h>

namespace events::common {

namespace action {
class ActionEventBase : public events::BaseEvent {
public:
    // The id is moved on to BaseEvent, the one place it is kept. Contexts have no id in their root
    // class, so those that need one declare their own.
    ActionEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "action", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
// Adds no data of its own, so the id has to say which action took place.
class ActionEvent : public ActionEventBase {
public:
    explicit ActionEvent(std::string id) : ActionEventBase(std::move(id), "1-0-0") {}
    json to_json() const override;
};
} // namespace v1_0_0
} // namespace action

namespace duration {
class DurationEventBase : public events::BaseEvent {
public:
    DurationEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "duration", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
// The one event here whose values are not constructor arguments. Parts left unset stay 0, so a new
// object stands for a duration of zero until the host fills it, which it must do before tracking
// the event.
class DurationEvent : public DurationEventBase {
public:
    explicit DurationEvent(std::string id) : DurationEventBase(std::move(id), "1-0-0") {}
    json to_json() const override;

    // Set by the host after construction.
    int hours = 0;
    // Assigning one part carries nothing into the others: for 3725 seconds the host sets hours to
    // 1, mins to 2 and secs to 5.
    int mins = 0;
    int secs = 0;
};
} // namespace v1_0_0
} // namespace duration

namespace close_conn {
class CloseConnectionEventBase : public events::BaseEvent {
public:
    // The literal "close-conn" becomes part of the schema address. Renaming the class leaves that
    // address as it is, while changing the literal makes the event name another schema.
    CloseConnectionEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "close-conn", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class CloseConnectionEvent : public CloseConnectionEventBase {
public:
    CloseConnectionEvent(std::string id, bool safely)
        : CloseConnectionEventBase(std::move(id), "1-0-0"), safely(safely)
    {
    }
    json to_json() const override;

    bool safely;
};
} // namespace v1_0_0
} // namespace close_conn

namespace close_doc {
class CloseDocEventBase : public events::BaseEvent {
public:
    CloseDocEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "close-doc", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class CloseDocEvent : public CloseDocEventBase {
public:
    CloseDocEvent(std::string id, std::string close_opt)
        : CloseDocEventBase(std::move(id), "1-0-0"), close_opt(std::move(close_opt))
    {
    }
    json to_json() const override;

    // Free text as far as this class goes: the constructor accepts any string, the empty one
    // included.
    std::string close_opt;
};
} // namespace v1_0_0
} // namespace close_doc

namespace counter {
class CounterEventBase : public events::BaseEvent {
public:
    CounterEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "counter", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class CounterEvent : public CounterEventBase {
public:
    CounterEvent(std::string id, int qtty)
        : CounterEventBase(std::move(id), "1-0-0"), qtty(qtty)
    {
    }
    json to_json() const override;

    // Stored as given; the constructor lets zero and negative numbers through.
    int qtty;
};
} // namespace v1_0_0
} // namespace counter

namespace errorinfo {
class ErrorInfoBase : public events::BaseEvent {
public:
    ErrorInfoBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "error-info", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class ErrorInfo : public ErrorInfoBase {
public:
    // The list is taken by value and moved into the field, so a caller that passes std::move(list)
    // avoids copying the strings. Their order is kept, and the list may be empty.
    ErrorInfo(std::string id, std::vector<std::string> error)
        : ErrorInfoBase(std::move(id), "1-0-0"), error(std::move(error))
    {
    }
    json to_json() const override;

    std::vector<std::string> error;
};
} // namespace v1_0_0
} // namespace errorinfo

namespace paint {
class PaintEventBase : public events::BaseEvent {
public:
    PaintEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "paint", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class PaintEvent : public PaintEventBase {
public:
    // Both pen and color are strings, so swapping them compiles; the order is id, pen, color.
    PaintEvent(std::string id, std::string pen, std::string color)
        : PaintEventBase(std::move(id), "1-0-0"), pen(std::move(pen)), color(std::move(color))
    {
    }
    json to_json() const override;

    std::string pen;
    std::string color;
};
} // namespace v1_0_0
} // namespace paint

namespace save_doc {
class SaveDocEventBase : public events::BaseEvent {
public:
    SaveDocEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "save-doc", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class SaveDocEvent : public SaveDocEventBase {
public:
    SaveDocEvent(std::string id, bool using_default_name)
        : SaveDocEventBase(std::move(id), "1-0-0"), using_default_name(using_default_name)
    {
    }
    json to_json() const override;

    bool using_default_name;
};
} // namespace v1_0_0
} // namespace save_doc

namespace stream {
// Shares its schema name with no context: those are ctx-stream and ctx-bcast-stream. Events and
// contexts are also separate class trees, so track() accepts this only as the event, not in the
// list of contexts.
class StreamEventBase : public events::BaseEvent {
public:
    StreamEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "stream", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class StreamEvent : public StreamEventBase {
public:
    explicit StreamEvent(std::string id) : StreamEventBase(std::move(id), "1-0-0") {}
    json to_json() const override;
};
} // namespace v1_0_0
} // namespace stream

namespace user_registered {
class UserRegisteredEventBase : public events::BaseEvent {
public:
    UserRegisteredEventBase(std::string id, std::string version)
        : BaseEvent(std::move(id), "com.orbano.common", "user-registered", std::move(version))
    {
    }
    json to_json() const override; // {"id": id}
};

namespace v1_0_0 {
class UserRegisteredEvent : public UserRegisteredEventBase {
public:
    UserRegisteredEvent(std::string id, std::string product)
        : UserRegisteredEventBase(std::move(id), "1-0-0"), product(std::move(product))
    {
    }
    json to_json() const override;

    std::string product;
};
} // namespace v1_0_0
} // namespace user_registered

} // namespace events::common
