/*
 * Keeps the list of network links that are up, addressed and routed for IPv4, and signals when it
 * changes. A long-lived multicast socket serves only as a wake-up: start() binds it, and
 * onReadable() empties it and then calls readNetworks(). That method asks the kernel for links,
 * addresses and routes through dump(), which opens a short-lived socket for each request. The
 * three answers are joined by interface index. m_networks holds the last list, which later
 * readings are compared with.
 */
#include <platform/netlinkstate.h>

#include <QDebug>
#include <QMap>
#include <QSet>
#include <QSocketNotifier>

#include <linux/if.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace platform {

namespace {

// Sends one dump request of the given type on a socket of its own and hands every answer message
// to the visitor. False on any socket error.
bool dump(uint16_t type, unsigned char family, const std::function<void(const nlmsghdr *)> &visit)
{
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (fd < 0)
        return false;
    // Bounds each recv, not the whole dump. When it expires, recv fails with EAGAIN and the loop
    // ends with ok still false.
    timeval timeout{1, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));

    struct
    {
        nlmsghdr header;
        rtgenmsg body;
    } request{};
    // Counts the header and body without the struct's tail padding: 16 + 1 = 17 bytes, which is
    // also the length sent.
    request.header.nlmsg_len = NLMSG_LENGTH(sizeof(rtgenmsg));
    request.header.nlmsg_type = type;
    request.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    request.header.nlmsg_seq = 1;
    request.body.rtgen_family = family;
    if (send(fd, &request, request.header.nlmsg_len, 0) < 0) {
        close(fd);
        return false;
    }

    // Messages are read in place through a cast, so the buffer needs the alignment of their
    // header.
    alignas(nlmsghdr) char buffer[32768];
    // Turns true only at NLMSG_DONE. On a timeout or error message the result is false, although
    // the visitor may already have seen part of the answer.
    bool ok = false;
    bool done = false;
    while (!done) {
        const ssize_t length = recv(fd, buffer, sizeof(buffer), 0);
        if (length < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (length == 0)
            break;
        int remaining = static_cast<int>(length);
        // One datagram may hold several messages and a dump may span several datagrams. A break in
        // here leaves just this inner loop, so done is needed to stop the outer one.
        for (auto *message = reinterpret_cast<const nlmsghdr *>(buffer); NLMSG_OK(message, remaining);
             message = NLMSG_NEXT(message, remaining)) {
            if (message->nlmsg_type == NLMSG_DONE) {
                ok = true;
                done = true;
                break;
            }
            if (message->nlmsg_type == NLMSG_ERROR) {
                done = true;
                break;
            }
            visit(message);
        }
    }
    close(fd);
    return ok;
}

} // namespace

NetlinkState::NetlinkState(QObject *parent)
    : QObject(parent)
{
}

NetlinkState::~NetlinkState()
{
    // The notifier goes first, so that it never watches a closed descriptor.
    delete m_notifier;
    if (m_socket >= 0)
        close(m_socket);
}

bool NetlinkState::start()
{
    // The descriptor doubles as the started flag: a repeated call succeeds without a second
    // signal.
    if (m_socket >= 0)
        return true;
    // Non-blocking because onReadable() reads until nothing is left; a blocking socket would stall
    // the event loop there.
    m_socket = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_ROUTE);
    if (m_socket < 0) {
        qWarning() << "[Network state] Cannot open rtnetlink:" << strerror(errno);
        return false;
    }
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV4_ROUTE;
    if (bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof(address)) < 0) {
        qWarning() << "[Network state] Cannot subscribe to rtnetlink:" << strerror(errno);
        close(m_socket);
        // Back to -1, so that start() can be tried again and the destructor does not close the
        // descriptor twice.
        m_socket = -1;
        return false;
    }
    m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &NetlinkState::onReadable);
    // The subscription is in place before the first reading, so no change falls between the two.
    m_networks = readNetworks();
    m_reported = true;
    // Emitted even for an empty list, so listeners get a first state in either case.
    emit stateChanged(online(), m_networks);
    return true;
}

void NetlinkState::onReadable()
{
    // The notifications only say that something changed; the state is read afresh as a whole.
    alignas(nlmsghdr) char buffer[16384];
    for (;;) {
        const ssize_t length = recv(m_socket, buffer, sizeof(buffer), 0);
        if (length > 0)
            continue;
        if (length < 0 && errno == EINTR)
            continue;
        break; // EAGAIN: drained; ENOBUFS: overrun, the full reading below covers it
    }
    // Read after draining: a change that comes in meanwhile makes the socket readable again and
    // leads to another pass.
    const QStringList networks = readNetworks();
    if (networks == m_networks && m_reported)
        return;
    m_networks = networks;
    emit stateChanged(online(), m_networks);
}

QStringList NetlinkState::readNetworks() const
{
    struct Link
    {
        QString name;
        bool usable = false;
    };
    // Sorted by interface index, which gives the result a stable order. onReadable() compares
    // lists element by element, so a varying order would look like a change.
    QMap<int, Link> links;
    QSet<int> withAddress;
    QSet<int> withRoute;

    dump(RTM_GETLINK, AF_UNSPEC, [&](const nlmsghdr *message) {
        if (message->nlmsg_type != RTM_NEWLINK)
            return;
        const auto *info = static_cast<const ifinfomsg *>(NLMSG_DATA(message));
        Link link;
        const unsigned flags = info->ifi_flags;
        // Operational too (IFF_RUNNING), not only with a carrier: the kernel reports the
        // operational state up to a second after the carrier, and a link held dormant (until
        // its supplicant has authenticated) carries nothing yet.
        link.usable = !(flags & IFF_LOOPBACK) && (flags & IFF_UP) && (flags & IFF_LOWER_UP) && (flags & IFF_RUNNING);
        int length = static_cast<int>(IFLA_PAYLOAD(message));
        for (auto *attribute = IFLA_RTA(info); RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
            if (attribute->rta_type == IFLA_IFNAME)
                link.name = QString::fromUtf8(static_cast<const char *>(RTA_DATA(attribute)));
        }
        links.insert(info->ifi_index, link);
    });
    dump(RTM_GETADDR, AF_INET, [&](const nlmsghdr *message) {
        if (message->nlmsg_type != RTM_NEWADDR)
            return;
        const auto *info = static_cast<const ifaddrmsg *>(NLMSG_DATA(message));
        // Host scope marks addresses valid only inside this machine, such as loopback ones.
        if (info->ifa_family == AF_INET && info->ifa_scope != RT_SCOPE_HOST)
            withAddress.insert(static_cast<int>(info->ifa_index));
    });
    dump(RTM_GETROUTE, AF_INET, [&](const nlmsghdr *message) {
        if (message->nlmsg_type != RTM_NEWROUTE)
            return;
        const auto *info = static_cast<const rtmsg *>(NLMSG_DATA(message));
        // Leaves out the local and broadcast entries that the kernel adds for the machine's own
        // addresses.
        if (info->rtm_family != AF_INET || info->rtm_type != RTN_UNICAST)
            return;
        // The header field has only eight bits; an RTA_TABLE attribute carries the full table
        // number and replaces it below.
        int table = info->rtm_table;
        int length = static_cast<int>(RTM_PAYLOAD(message));
        // Interface indexes start at 1, so 0 means that the route named no output interface.
        int outputInterface = 0;
        for (auto *attribute = RTM_RTA(info); RTA_OK(attribute, length); attribute = RTA_NEXT(attribute, length)) {
            if (attribute->rta_type == RTA_OIF)
                outputInterface = *static_cast<const int *>(RTA_DATA(attribute));
            else if (attribute->rta_type == RTA_TABLE)
                table = static_cast<int>(*static_cast<const uint32_t *>(RTA_DATA(attribute)));
        }
        // A route to the local subnet counts as well; a default route is not required.
        if (table == RT_TABLE_MAIN && outputInterface > 0)
            withRoute.insert(outputInterface);
    });

    QStringList networks;
    for (auto it = links.cbegin(); it != links.cend(); ++it) {
        // All three must hold: a usable link with an address but no route is left out.
        if (it->usable && withAddress.contains(it.key()) && withRoute.contains(it.key()))
            networks.append(it->name);
    }
    return networks;
}

} // namespace platform
