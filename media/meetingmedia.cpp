/*
 * Plugs shared media into meetings by way of a factory: installMeetingMedia hands Meeting a
 * function that builds a MediaManager for it and returns it as a plain QObject. From then on the
 * two talk through signals. Changes of the meeting flow into the manager, and each listChanged of
 * the manager runs followList, which writes the playback state back to the meeting.
 * registerMediaQmlTypes separately makes the classes known to QML.
 */
#include <media/meetingmedia.h>

#include <media/mediamanager.h>

#include <app/globals.h>
#include <session/meeting.h>

#include <QQmlEngine>

namespace halcyon {
namespace media {

using client::Meeting;

namespace {
// The first item being played or paused is the meeting's active item; a video makes the meeting
// play a video, a link makes it browse. With none, a playing or browsing meeting goes idle.
void followList(Meeting *meeting, MediaManager *manager)
{
    // The order of the list decides when several items are active: with a paused link ahead of a
    // playing video, the link wins and the meeting browses.
    for (const MediaPtr &item : manager->files()->items()) {
        if (!item || (item->status() != Media::StatusPlaying && item->status() != Media::StatusPaused))
            continue;
        // An active item that is neither a video nor a link leaves the meeting's status as it was
        // but still becomes the active item below.
        if (item->type() == Media::TypeVideo)
            meeting->setStatus(Meeting::MeetingVideoPlaying);
        else if (item->isWeb())
            meeting->setStatus(Meeting::MeetingWebBrowsing);
        meeting->setActiveMedia(item);
        return;
    }
    // Only the two statuses set above are undone here, so a meeting in another status is not
    // turned idle by a change of the list.
    if (meeting->status() == Meeting::MeetingWebBrowsing || meeting->status() == Meeting::MeetingVideoPlaying) {
        meeting->setStatus(Meeting::MeetingIdle);
        manager->setPresentingMediaId(QString());
    }
    meeting->setActiveMedia(nullptr);
}
} // namespace

void installMeetingMedia()
{
    registerMediaTypes();
    Meeting::setMediaListFactory([](Meeting *meeting, ClientMessenger *messenger) -> QObject * {
        // The meeting is passed in as well as its sessions, and the values below are copied once
        // by hand because the change signals report later changes only.
        auto *manager = new MediaManager(meeting->sessions(), meeting, messenger);
        manager->setMediaPath(Globals::instance()->mediaDir().absolutePath());
        manager->setSource(meeting->clientUID());
        manager->setSourceName(meeting->sourceName());
        // The manager is the context object, so Qt drops the connection when the manager is
        // destroyed and the captured pointer is not used after that.
        QObject::connect(meeting, &Meeting::clientUIDChanged, manager,
                         [meeting, manager] { manager->setSource(meeting->clientUID()); });
        QObject::connect(meeting, &Meeting::sourceNameChanged, manager,
                         [meeting, manager] { manager->setSourceName(meeting->sourceName()); });
        QObject::connect(meeting, &Meeting::screenshotSaved, manager,
                         [manager](const QString &fileUrl) { manager->addMedia(QUrl(fileUrl), true); });
        QObject::connect(meeting, &Meeting::clearing, manager, [meeting, manager] {
            manager->cancelAllTransfers(meeting->clientUID());
            manager->clean();
        });
        QObject::connect(manager, &MediaManager::listChanged, meeting,
                         [meeting, manager] { followList(meeting, manager); });
        return manager;
    });
}

void registerMediaQmlTypes()
{
    // Called here as well as in installMeetingMedia, so neither function depends on the other
    // having run.
    registerMediaTypes();
    const char *module = "Halcyon";
    // Uncreatable types can be named in QML, for their enums and properties, but creating one
    // there fails with the given text.
    qmlRegisterUncreatableType<Media>(module, 1, 0, "Media", QStringLiteral("Uncreatable Type Media"));
    qmlRegisterUncreatableType<FileMedia>(module, 1, 0, "FileMedia", QStringLiteral("FileMedia is owned by MediaManager"));
    qmlRegisterUncreatableType<MediaManager>(module, 1, 0, "MediaManager",
                                             QStringLiteral("MediaManager is owned by Meeting"));
    qmlRegisterUncreatableType<MediaListModel>(module, 1, 0, "MediaListModel",
                                               QStringLiteral("MediaListModel is owned by MediaManager"));
    qmlRegisterUncreatableType<FilterProxyModel>(module, 1, 0, "FilterProxyModel",
                                                 QStringLiteral("FilterProxyModel is owned by MediaManager"));
}

} // namespace media
} // namespace halcyon
