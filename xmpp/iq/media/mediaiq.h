#pragma once

// The media IQ family: the shared-media list of a meeting and the commands on its items, each
// one child element inside the "media" wrapper.

#include <xmpp/iq/iqhelpers.h>
#include <xmpp/iq/media/mediaitem.h>
#include <xmpp/stanza.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>

namespace xmpp::iq {

namespace described {
// The element of a record, its attributes and what it holds besides (iqdescription.h).
template <class Record>
struct Description;
} // namespace described

// Base of the family: the "media" wrapper with its time stamp and the uids of sender and
// addressee.
class MediaIq : public Iq
{
    XMPP_IQ_FIELD(QString, fromUuid, FromUuid)
    XMPP_IQ_FIELD(QString, toUuid, ToUuid)
public:
    MediaIq(Iq::Type type = Iq::Set, const QDateTime &ts = QDateTime::currentDateTime());

    static QString ns();
    static bool isMediaIq(const QDomElement &element);

    QDateTime ts() const { return m_ts; }

    bool parseWrapper(const QDomElement &element);
    void writeWrapperStart(QXmlStreamWriter *writer) const;
    void writeWrapperEnd(QXmlStreamWriter *writer) const;

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    static QDomElement childElement(const QDomElement &iq, const QString &name);
    static bool isClass(const QDomElement &iq, const QString &name, const QStringList &attributes);
    // "from" and "to" of a JSON media message.
    void readJsonUuids(const QJsonObject &object);

private:
    QDateTime m_ts;
};

// A command that names one item by its id ("mediaId", written even when empty: the receiving
// side recognises the command by it).
class MediaIdIq : public MediaIq
{
    XMPP_IQ_FIELD(QString, mediaId, MediaId)
protected:
    explicit MediaIdIq(const char *element);
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;
    virtual void readAttributes(const QDomElement &) {}
    virtual void writeAttributes(QXmlStreamWriter *) const {}
    void readJson(const QJsonObject &object);

private:
    const char *m_element;
};

#define XMPP_MEDIA_ID_IQ(Class)                                                                    \
    class Class : public MediaIdIq                                                                 \
    {                                                                                              \
    public:                                                                                        \
        Class();                                                                                   \
        static bool is##Class(const QDomElement &element);                                         \
        static Class fromJson(const QJsonObject &object);                                          \
    };

XMPP_MEDIA_ID_IQ(RemoveMediaIq)
XMPP_MEDIA_ID_IQ(CancelMediaIq)
XMPP_MEDIA_ID_IQ(DownloadMediaIq)
XMPP_MEDIA_ID_IQ(PlayMediaIq)
XMPP_MEDIA_ID_IQ(PauseMediaIq)
XMPP_MEDIA_ID_IQ(StopMediaIq)
XMPP_MEDIA_ID_IQ(ForwardMediaIq)
XMPP_MEDIA_ID_IQ(BackMediaIq)
XMPP_MEDIA_ID_IQ(CancelDownloadIq)
#undef XMPP_MEDIA_ID_IQ

// The answer to an add-media IQ that took the item (type result, the add-media IQ's id).
class MediaAddedIq : public MediaIdIq
{
public:
    MediaAddedIq();
    static bool isMediaAddedIq(const QDomElement &element);
    // "id", when not empty, becomes the stanza id and makes the IQ a result.
    static MediaAddedIq fromJson(const QJsonObject &object);
};

// The answer to an add-media IQ that failed (type error, the add-media IQ's id).
class MediaErrorIq : public MediaIdIq
{
    XMPP_IQ_FIELD(int, errorCode, ErrorCode)
public:
    MediaErrorIq();
    // The "mediaError" element and the attribute it carries besides the media id.
    static const described::Description<MediaErrorIq> &description();
    static bool isMediaErrorIq(const QDomElement &element);
    static MediaErrorIq fromJson(const QJsonObject &object);

protected:
    void readAttributes(const QDomElement &e) override;
    void writeAttributes(QXmlStreamWriter *writer) const override;
};

class MuteMediaIq : public MediaIdIq
{
public:
    MuteMediaIq();
    // The "muteMedia" element and the attribute it carries besides the media id.
    static const described::Description<MuteMediaIq> &description();
    static bool isMuteMediaIq(const QDomElement &element);
    static MuteMediaIq fromJson(const QJsonObject &object);
    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }

protected:
    void readAttributes(const QDomElement &e) override;
    void writeAttributes(QXmlStreamWriter *writer) const override;

private:
    bool m_mute = false;
};

class AddMediaIq : public MediaIq
{
public:
    AddMediaIq();
    static bool isAddMediaIq(const QDomElement &element);
    static AddMediaIq fromJson(const QJsonObject &object);
    bool hasMedia() const { return m_hasMedia; }
    MediaItem media() const { return m_media; }
    void setMedia(const MediaItem &media);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    MediaItem m_media;
    bool m_hasMedia = false;
};

class MediaListIq : public MediaIq
{
public:
    MediaListIq();
    static bool isMediaListIq(const QDomElement &element);
    static MediaListIq fromJson(const QJsonObject &object);
    QList<MediaItem> mediaList() const { return m_mediaList; }
    void appendMedia(const MediaItem &media) { m_mediaList.append(media); }
    static QJsonArray mediaListToJson(const QList<MediaItem> &list);

protected:
    void parseElementFromChild(const QDomElement &element) override;
    void toXmlElementFromChild(QXmlStreamWriter *writer) const override;

private:
    QList<MediaItem> m_mediaList;
};

} // namespace xmpp::iq

Q_DECLARE_METATYPE(xmpp::iq::MediaListIq)
Q_DECLARE_METATYPE(xmpp::iq::AddMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::MediaErrorIq)
Q_DECLARE_METATYPE(xmpp::iq::MuteMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::RemoveMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::DownloadMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::PlayMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::PauseMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::StopMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::ForwardMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::BackMediaIq)
Q_DECLARE_METATYPE(xmpp::iq::MediaAddedIq)
Q_DECLARE_METATYPE(xmpp::iq::CancelDownloadIq)
