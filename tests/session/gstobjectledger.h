#pragma once

// GStreamer objects of this process that outlive what made them, read from GStreamer's leaks
// tracer. The tracer must run from GStreamer's start: call GstObjectLedger::traceThisProcess()
// first thing in main(). A ledger opened with start() then lists every GStreamer object (elements,
// pads, buffers, caps, messages, ...) made since then that is still alive.
//
// The tracer's checkpoints are read rather than its list of live objects: that list hands over
// the references it holds, which is only safe once nothing else uses GStreamer any more. A
// checkpoint names (type and address) what was made and what was freed since the last one.

#pragma push_macro("signals")
#undef signals
#include <gst/gst.h>
#pragma pop_macro("signals")

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>

class GstObjectLedger
{
public:
    // Starts GStreamer with its leaks tracer; the tracer is not handed to child processes.
    static void traceThisProcess()
    {
        qputenv("GST_TRACERS", "leaks");
        gst_init(nullptr, nullptr);
        qunsetenv("GST_TRACERS");
    }

    static GstTracer *tracer()
    {
        GstTracer *found = nullptr;
        GList *tracers = gst_tracing_get_active_tracers();
        for (GList *t = tracers; t; t = t->next)
            if (!found && g_strcmp0(G_OBJECT_TYPE_NAME(t->data), "GstLeaksTracer") == 0)
                found = GST_TRACER(t->data);
        g_list_free_full(tracers, gst_object_unref);
        return found; // the tracing system keeps it until GStreamer ends
    }

    ~GstObjectLedger() { stop(); }

    // Forgets what came before: from now on, what is made and stays alive is listed.
    bool start()
    {
        GstTracer *leaks = tracer();
        if (!leaks)
            return false;
        if (!m_tracking)
            g_signal_emit_by_name(leaks, "activity-start-tracking");
        else
            fold(leaks);
        m_tracking = true;
        m_alive.clear();
        return true;
    }

    void stop()
    {
        if (!m_tracking)
            return;
        if (GstTracer *leaks = tracer())
            g_signal_emit_by_name(leaks, "activity-stop-tracking");
        m_tracking = false;
    }

    // "type at address" of each object made since start() and alive now.
    QStringList alive()
    {
        if (GstTracer *leaks = m_tracking ? tracer() : nullptr)
            fold(leaks);
        QStringList objects;
        for (auto it = m_alive.cbegin(); it != m_alive.cend(); ++it)
            objects << it.value().type + QStringLiteral(" at ") + it.key();
        objects.sort();
        return objects;
    }

    // The same, counted by type: "GstPipeline x1, GstPad x12".
    QString summary()
    {
        alive();
        QMap<QString, int> types;
        for (const Entry &entry : std::as_const(m_alive))
            ++types[entry.type];
        QStringList parts;
        for (auto it = types.cbegin(); it != types.cend(); ++it)
            parts << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        return parts.join(QStringLiteral(", "));
    }

private:
    struct Entry
    {
        QString type;
        int count = 0;
    };

    // A checkpoint lists an object made and freed between two checkpoints under both; an address
    // freed and taken again is counted once for each. An object made before start() and freed
    // after it is not listed.
    void fold(GstTracer *leaks)
    {
        GstStructure *checkpoint = nullptr;
        g_signal_emit_by_name(leaks, "activity-get-checkpoint", &checkpoint);
        if (!checkpoint)
            return;
        const auto each = [&](const char *field, int change) {
            const GValue *list = gst_structure_get_value(checkpoint, field);
            const guint size = list ? gst_value_list_get_size(list) : 0;
            for (guint i = 0; i < size; ++i) {
                const GstStructure *object = gst_value_get_structure(gst_value_list_get_value(list, i));
                const QString address = QString::fromUtf8(gst_structure_get_string(object, "address"));
                auto it = m_alive.find(address);
                if (change > 0) {
                    if (it == m_alive.end())
                        it = m_alive.insert(address, {QString::fromUtf8(gst_structure_get_string(object, "type-name"))});
                    it->count += 1;
                } else if (it != m_alive.end() && --it->count <= 0) {
                    m_alive.erase(it);
                }
            }
        };
        each("objects-created-list", 1);
        each("objects-removed-list", -1);
        gst_structure_free(checkpoint);
    }

    bool m_tracking = false;
    QHash<QString, Entry> m_alive;
};
