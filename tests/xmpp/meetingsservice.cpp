// A stand-in for the meetings service: an external component (XEP-0114) that answers the
// meetings and lobby requests. The meeting id decides the answer:
//   "silent..."      no answer at all
//   "error-<code>"   an error reply with that legacy code (404 when none is given)
//   "echo-<code>"    the same, with the request's own "meetings" payload repeated before the error
//   "expired..."     a receiver-jid answer with status "expired"
//   anything else    a normal answer
// Every line read from stdin is sent as a raw stanza (pushes to clients). Answers that clients
// send back are printed as "answer <type> <id>"; "ready" is printed on every (re)connection.
//
// With a meetings table (the optional last argument), a meeting id listed there is answered from
// its line, read again for every request:
//   <meeting-id> <receiver-jid> <lobby-size> <status> [<host>:<port> | join=full | join=refuse]...
// Each <host>:<port> is one service of the receiver, in order; "join=full" answers join-lobby with
// the meetings error 500 "wait", "join=refuse" with the meetings error 403 "auth"; "join=echo-full"
// and "join=echo-refuse" give the same codes in a plain stanza error that repeats the request.
//
// Usage: meetingsservice <host> <port> <component-jid> <secret> <namespace> [<meetings-table>]

#include <gloox/component.h>
#include <gloox/connectionlistener.h>
#include <gloox/tag.h>

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Namespace for the meetings wrappers built here. main sets it before the Service exists and does
// not change it afterwards.
std::string g_ns;
// Path of the meetings table. While it is empty lookUp finds nothing, so the answer depends on the
// meeting id's prefix and the request's name alone.
std::string g_table;

// One table line, parsed. The defaults survive when a line ends early, because an extraction that
// finds no more text leaves the string as it was: a line with just an id and a jid gives lobby
// size "0" and status "ongoing".
struct TableEntry
{
    std::string receiverJid;
    std::string lobbySize = "0";
    std::string status = "ongoing";
    std::vector<std::pair<std::string, std::string>> services; // host, port
    std::string join;
};

// Opens the file anew on each call, so a test can rewrite the table between two requests. The
// first line with the id wins, and later lines with the same id are not reached. A file that
// cannot be opened reads as no lines and gives false.
bool lookUp(const std::string &meetingId, TableEntry *entry)
{
    if (g_table.empty())
        return false;
    std::ifstream file(g_table);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string id;
        // A blank line has no first word, so it is skipped like a line for another meeting.
        if (!(words >> id) || id != meetingId)
            continue;
        words >> entry->receiverJid >> entry->lobbySize >> entry->status;
        std::string word;
        while (words >> word) {
            // A join word may stand before, between or after the services; with several, the last
            // one counts.
            if (word.rfind("join=", 0) == 0) {
                entry->join = word.substr(5);
                continue;
            }
            // Splitting at the last colon keeps IPv6 hosts whole: "::1:28443" gives host "::1" and
            // port "28443". A word without a colon is dropped.
            const auto colon = word.rfind(':');
            if (colon != std::string::npos)
                entry->services.emplace_back(word.substr(0, colon), word.substr(colon + 1));
        }
        return true;
    }
    return false;
}

std::string nowMs()
{
    using namespace std::chrono;
    return std::to_string(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// The component's connection and its answers in one object. main drives it through recv, which
// ends in handleTag; that hands requests to answer, which builds one reply and sends it. Nothing
// about a meeting is remembered between requests.
class Service : public gloox::Component, public gloox::ConnectionListener
{
public:
    Service(const std::string &host, int port, const std::string &jid, const std::string &secret)
        : gloox::Component(gloox::XMLNS_COMPONENT_ACCEPT, host, jid, secret, port)
    {
        // Without this registration onConnect would not run, up would stay false and no request
        // would be answered.
        registerConnectionListener(this);
    }

    // True between onConnect and onDisconnect. handleTag needs it to tell the handshake from
    // requests, and main to decide whether a pushed line can be sent.
    bool up = false;
    void sendRaw(const std::string &xml) { send(xml); }

    void onConnect() override
    {
        up = true;
        std::cout << "ready" << std::endl;
    }
    void onDisconnect(gloox::ConnectionError e) override
    {
        up = false;
        std::cout << "disconnected " << int(e) << std::endl;
    }
    bool onTLSConnect(const gloox::CertInfo &) override { return true; }

    void handleTag(gloox::Tag *tag) override
    {
        // Until the component is up the tags belong to the stream and its handshake, which gloox
        // must see to complete the connection. Once it is up, IQs stay here and gloox's own IQ
        // handling does not get them.
        if (!up || !tag || tag->name() != "iq") {
            gloox::Component::handleTag(tag);
            return;
        }
        const std::string type = tag->findAttribute("type");
        // A client's answer to a push is reported on stdout and not replied to, since a result or
        // error must not be answered in turn.
        if (type == "result" || type == "error") {
            std::cout << "answer " << type << " " << tag->findAttribute("id") << std::endl;
            return;
        }
        // The request is the first child of the wrapper; further children are ignored. An IQ
        // without a wrapper, or with an empty one, gets no reply.
        const gloox::Tag *meetings = tag->findChild("meetings");
        if (!meetings || meetings->children().empty())
            return;
        answer(tag, meetings->children().front());
    }

private:
    // Keeps the request's id and swaps its addresses, so the requester can match the reply. The
    // caller owns the tag until it passes it to send, which deletes it.
    gloox::Tag *reply(const gloox::Tag *request, const std::string &type)
    {
        auto *iq = new gloox::Tag("iq");
        iq->addAttribute("type", type);
        iq->addAttribute("id", request->findAttribute("id"));
        iq->addAttribute("to", request->findAttribute("from"));
        iq->addAttribute("from", request->findAttribute("to"));
        return iq;
    }

    gloox::Tag *wrapper(gloox::Tag *iq)
    {
        // Constructing a tag with a parent attaches it, so the iq owns the wrapper and everything
        // below it.
        auto *w = new gloox::Tag(iq, "meetings");
        w->setXmlns(g_ns);
        w->addAttribute("ts", nowMs());
        return w;
    }

    // A plain stanza error; with echo the request's "meetings" payload comes first, as servers
    // may send it.
    void sendError(const gloox::Tag *request, bool echo, const std::string &code, const std::string &type,
                   const std::string &condition)
    {
        gloox::Tag *iq = reply(request, "error");
        if (echo) {
            // addChild takes ownership, and the request still owns its payload, so a copy is
            // added.
            if (const gloox::Tag *meetings = request->findChild("meetings"))
                iq->addChild(meetings->clone());
        }
        auto *error = new gloox::Tag(iq, "error");
        error->addAttribute("code", code);
        error->addAttribute("type", type);
        new gloox::Tag(error, condition, "xmlns", "urn:ietf:params:xml:ns:xmpp-stanzas");
        send(iq);
    }

    // The order of the tests matters: the id's prefix is looked at before the table, so a listed
    // "error-403" still gets the plain error. A payload without a meeting-id has an empty id,
    // matches no prefix and goes on to the answers by name.
    void answer(const gloox::Tag *request, const gloox::Tag *payload)
    {
        const std::string id = payload->findAttribute("meeting-id");
        if (id.rfind("silent", 0) == 0)
            return;
        if (id.rfind("error", 0) == 0 || id.rfind("echo", 0) == 0) {
            const bool echo = id.rfind("echo", 0) == 0;
            const size_t prefix = echo ? 5 : 6; // "echo-", "error-"
            // "error-403" gives "403" and "echo-500" gives "500". Plain "error", or "error-" with
            // nothing after it, is not longer than the prefix and gives "404".
            const std::string code = id.size() > prefix ? id.substr(prefix) : "404";
            // Just 500 is a temporary error. Every other code, 403 included, is sent as cancel
            // with item-not-found.
            sendError(request, echo, code, code == "500" ? "wait" : "cancel",
                      code == "500" ? "resource-constraint" : "item-not-found");
            return;
        }
        const std::string &name = payload->name();
        TableEntry entry;
        const bool listed = lookUp(id, &entry);
        // This form must come before the normal join-lobby answer, which would otherwise let the
        // client in. Other join words fall through to that answer.
        if (listed && name == "join-lobby" && (entry.join == "echo-full" || entry.join == "echo-refuse")) {
            const bool full = entry.join == "echo-full";
            sendError(request, true, full ? "500" : "403", full ? "wait" : "auth",
                      full ? "resource-constraint" : "forbidden");
            return;
        }
        // Here the details sit in a meetings element inside the error, with its own type and text,
        // and there is no standard stanza condition.
        if (listed && name == "join-lobby" && (entry.join == "full" || entry.join == "refuse")) {
            const bool full = entry.join == "full";
            gloox::Tag *iq = reply(request, "error");
            auto *error = new gloox::Tag(iq, "error");
            error->addAttribute("code", full ? "500" : "403");
            error->addAttribute("type", full ? "wait" : "auth");
            auto *w = new gloox::Tag(error, "meetings", full ? "The meeting is full" : "Not allowed in this lobby");
            w->setXmlns(g_ns);
            w->addAttribute("ts", nowMs());
            w->addAttribute("type", full ? "meeting-full" : "not-allowed");
            send(iq);
            return;
        }
        // Built before the request's name is known, so the branch for unknown names has to free
        // it.
        gloox::Tag *iq = reply(request, "result");
        gloox::Tag *w = wrapper(iq);
        if (listed && name == "request-receiver-jid") {
            auto *r = new gloox::Tag(w, "receiver-jid");
            r->addAttribute("meeting-id", id);
            r->addAttribute("meeting-unique-id", "uuid-" + id);
            r->addAttribute("receiver-jid", entry.receiverJid);
            r->addAttribute("status", entry.status);
            r->addAttribute("branding", "Quillon");
            auto *services = new gloox::Tag(r, "services");
            int n = 0;
            for (const auto &s : entry.services) {
                auto *service = new gloox::Tag(services, "service");
                // Numbered in table order from zero: two services become service0 and service1.
                service->addAttribute("name", "service" + std::to_string(n++));
                service->addAttribute("host", s.first);
                service->addAttribute("port", s.second);
            }
            auto *lobby = new gloox::Tag(r, "lobby");
            new gloox::Tag(lobby, "size", entry.lobbySize);
        } else if (name == "request-receiver-jid") {
            auto *r = new gloox::Tag(w, "receiver-jid");
            r->addAttribute("meeting-id", id);
            r->addAttribute("meeting-unique-id", "uuid-" + id);
            r->addAttribute("receiver-jid", "receiver@meet.test/display");
            r->addAttribute("status", id.rfind("expired", 0) == 0 ? "expired" : "ongoing");
            r->addAttribute("branding", "Quillon");
            auto *services = new gloox::Tag(r, "services");
            // Fixed services for unlisted meetings: a private IPv4 address, the loopback address
            // and an IPv6 one, so a client meets each kind of host.
            const char *list[][3] = {{"lan", "192.168.10.20", "8443"},
                                     {"loopback", "127.0.0.1", "18443"},
                                     {"v6", "::1", "28443"}};
            for (const auto &s : list) {
                auto *service = new gloox::Tag(services, "service");
                service->addAttribute("name", s[0]);
                service->addAttribute("host", s[1]);
                service->addAttribute("port", s[2]);
            }
            auto *lobby = new gloox::Tag(r, "lobby");
            new gloox::Tag(lobby, "size", "2");
        } else if (name == "join-lobby") {
            auto *r = new gloox::Tag(w, "lobby-joined");
            r->addAttribute("meeting-id", id);
            r->addAttribute("join-ts", nowMs());
            const gloox::Tag *n = payload->findChild("name");
            // The name is repeated as the client sent it, or left empty when the request has no
            // name child.
            new gloox::Tag(r, "name", n ? n->cdata() : std::string());
        } else if (name == "exit-lobby") {
            auto *r = new gloox::Tag(w, "lobby-exited");
            r->addAttribute("meeting-id", id);
            r->addAttribute("client-jid", request->findAttribute("from"));
            r->addAttribute("method", "self");
        } else if (name == "create-meeting") {
            auto *r = new gloox::Tag(w, "meeting-created");
            r->addAttribute("expiry-ts", nowMs());
            r->addAttribute("meeting-id", "1234567890");
            r->addAttribute("muc-jid", "room@conference.meet.test");
        } else {
            // An unknown request gets no reply. Since send is not reached, the iq is deleted here,
            // and its wrapper with it.
            delete iq;
            return;
        }
        send(iq);
    }
};

} // namespace

// One thread serves both sides in turn: reconnect if needed, read the stream briefly, then take
// whatever stdin holds. The program ends when stdin closes.
int main(int argc, char **argv)
{
    if (argc != 6 && argc != 7) {
        std::cerr << "usage: meetingsservice <host> <port> <component-jid> <secret> <namespace> [<table>]\n";
        return 2;
    }
    g_ns = argv[5];
    if (argc == 7)
        g_table = argv[6];
    Service service(argv[1], std::stoi(argv[2]), argv[3], argv[4]);
    std::string pending;
    for (;;) {
        // A lost or refused connection is tried again for as long as the program runs; the pause
        // keeps a failing connect from spinning.
        if (service.state() == gloox::StateDisconnected) {
            service.connect(false);
            if (service.state() == gloox::StateDisconnected)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (service.state() != gloox::StateDisconnected)
            service.recv(20000);

        pollfd fd{0, POLLIN, 0};
        // A zero timeout makes poll return at once, so an idle stdin does not delay the stream.
        while (poll(&fd, 1, 0) > 0) {
            char buffer[65536];
            const ssize_t n = read(0, buffer, sizeof buffer);
            if (n <= 0)
                return 0; // the test is gone
            pending.append(buffer, size_t(n));
            std::string::size_type end;
            // A read may end in the middle of a line. Whole lines are taken out and the rest waits
            // in pending: after "<a/>\n<b" the "<b" stays until its newline arrives.
            while ((end = pending.find('\n')) != std::string::npos) {
                const std::string line = pending.substr(0, end);
                pending.erase(0, end + 1);
                // Lines that arrive while the component is down are dropped, not queued, so a test
                // has to wait for "ready" before it pushes.
                if (!line.empty() && service.up)
                    service.sendRaw(line);
            }
        }
    }
}
