// The shared items and their two forms: every item class written as JSON and as a "media"
// element and read back through the factories, the type rule by file name, and the list models.
#include <media/media.h>
#include <media/medialistmodel.h>
#include <media/safefilename.h>

#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace halcyon::media;

namespace {
// What an item holds, in one comparable object: its JSON form, its class and its error.
QJsonObject describe(const Media *media)
{
    // The base is the item's own JSON, so a field that toJson leaves out is invisible here unless
    // it is added below.
    QJsonObject out = media->toJson();
    // className gives the name with its namespaces, and section with -1 keeps what follows the
    // last "::". The class shows which subclass the factory chose, which the type number alone
    // would not.
    out.insert("class", QString::fromLatin1(media->metaObject()->className()).section("::", -1));
    // toJson never writes the error, so it is put in by hand. A row can then tell a code that was
    // lost on the way from one that arrived.
    out.insert("error", int(media->error()));
    return out;
}

QString xmlOf(const Media *media)
{
    QString text;
    // No document start is written, so the text is the bare element. The tests compare it whole,
    // which makes the order of the attributes part of what is checked.
    QXmlStreamWriter writer(&text);
    media->writeXml(&writer);
    return text;
}

MediaPtr parseXml(const QString &text)
{
    QDomDocument document;
    document.setContent(text);
    return createFromXml(document.documentElement());
}

QJsonObject merged(QJsonObject base, const QJsonObject &changes)
{
    // The base is a copy, so the caller's object stays as it was. A key present in both takes the
    // value from the changes. Keys can be added or replaced but not taken out, which is why some
    // rows call remove afterwards.
    for (auto it = changes.begin(); it != changes.end(); ++it)
        base.insert(it.key(), it.value());
    return base;
}
} // namespace

// Qt Test runs each slot once for every row its _data slot adds, or once if it has none. The items
// the factories return are deleted by hand through data(), so a MediaPtr does not own what it
// points to.
class TestMediaItems : public QObject
{
    Q_OBJECT
private slots:
    // seed: the description the item is made from (createFromJson). Then: its JSON form, the
    // item read back from that, its XML text, and the item read back from the XML.
    void roundTrips_data()
    {
        // Each row must stream its values in the order of these columns and with these types; the
        // test fetches them by name.
        QTest::addColumn<QJsonObject>("seed");
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QJsonObject>("fromJson");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QJsonObject>("fromXml");

        // The fields every file row shares. Type and status are missing on purpose, so each row
        // must add them. The sequence is text, not a number.
        const QJsonObject common{{"id", "0b4c2a5e-1d7e-4f0a-9a43-51b1e8f0c001"}, {"name", "clip.mp4"},
                                 {"owner", "Ann"}, {"ownerId", "u1"}, {"sequence", "7"}};
        // Filled in for %1 in the expected XML texts; the id is the first attribute written.
        const QString attrs = "id=\"0b4c2a5e-1d7e-4f0a-9a43-51b1e8f0c001\"";

        {
            const QJsonObject seed = merged(common, {{"type", 1}, {"status", 3}, {"fileSize", 5}, {"muted", true}});
            // An item made without a local path still writes the key, as an empty text. The XML
            // has no attribute for it, yet reading either form back gives the same object.
            const QJsonObject json = merged(seed, {{"localUrl", ""}});
            // Error 9 is what an item holds when it is not in the error status.
            const QJsonObject back = merged(json, {{"class", "VideoFile"}, {"error", 9}});
            QTest::newRow("video, muted") << seed << json << back
                << QString("<media %1 type=\"1\" status=\"3\" name=\"clip.mp4\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" fileSize=\"5\" muted=\"true\"/>").arg(attrs)
                << back;
        }
        {
            // Beyond 2^31 and 2^32: sizes are 64-bit in both forms.
            const QJsonObject seed = merged(common, {{"type", 1}, {"status", 3}, {"fileSize", 8589934592.0}});
            // The seed says nothing of muted, and both forms still write it as false. The size is
            // 2^33, which would become 0 if cut to 32 bits.
            const QJsonObject json = merged(seed, {{"localUrl", ""}, {"muted", false}});
            const QJsonObject back = merged(json, {{"class", "VideoFile"}, {"error", 9}});
            QTest::newRow("video of 8 GiB, not muted") << seed << json << back
                << QString("<media %1 type=\"1\" status=\"3\" name=\"clip.mp4\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" fileSize=\"8589934592\" muted=\"false\"/>").arg(attrs)
                << back;
        }
        {
            // 3000000000 lies between 2^31 and 2^32, so a signed 32-bit size would turn it into
            // -1294967296. The name given here replaces the one from the common fields.
            const QJsonObject seed = merged(common, {{"type", 6}, {"status", 3}, {"name", "a.pdf"},
                                                     {"fileSize", 3000000000.0}});
            const QJsonObject json = merged(seed, {{"localUrl", ""}});
            const QJsonObject back = merged(json, {{"class", "FileMedia"}, {"error", 9}});
            QTest::newRow("pdf of 3000000000 bytes") << seed << json << back
                << QString("<media %1 type=\"6\" status=\"3\" name=\"a.pdf\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" fileSize=\"3000000000\"/>").arg(attrs)
                << back;
        }
        {
            // The error code travels with the error status in XML only.
            const QJsonObject seed = merged(common, {{"type", 5}, {"status", 1}, {"errorCode", 7},
                                                     {"name", "n.txt"}, {"fileSize", 12}});
            QJsonObject json = merged(seed, {{"localUrl", ""}});
            // The seed carries the code but toJson does not write it, and merged cannot drop a
            // key.
            json.remove("errorCode");
            // The status still says error after the JSON trip, but with no code to read the error
            // becomes 0, not the 9 of an item without an error.
            const QJsonObject jsonBack = merged(json, {{"class", "FileMedia"}, {"error", 0}});
            const QJsonObject xmlBack = merged(json, {{"class", "FileMedia"}, {"error", 7}});
            QTest::newRow("document in error 7") << seed << json << jsonBack
                << QString("<media %1 type=\"5\" status=\"1\" errorCode=\"7\" name=\"n.txt\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" fileSize=\"12\"/>").arg(attrs)
                << xmlBack;
        }
        {
            // An error code without the error status is not read.
            const QJsonObject seed = merged(common, {{"type", 7}, {"status", 3}, {"errorCode", 7},
                                                     {"name", "z.zip"}, {"fileSize", 1}});
            QJsonObject json = merged(seed, {{"localUrl", ""}});
            json.remove("errorCode");
            // Status 3 is not the error status, so the 7 is ignored at the first reading: the
            // error stays 9 and the XML has no errorCode attribute.
            const QJsonObject back = merged(json, {{"class", "FileMedia"}, {"error", 9}});
            QTest::newRow("zip ready, stray error code") << seed << json << back
                << QString("<media %1 type=\"7\" status=\"3\" name=\"z.zip\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" fileSize=\"1\"/>").arg(attrs)
                << back;
        }
        {
            // A web video is written as a link and comes back as one.
            const QJsonObject seed = merged(common, {{"type", 8}, {"status", 4}, {"name", "https://v.example/x"},
                                                     {"url", "https://v.example/x"}});
            // The type changes from 8 to 3 at the first writing, so neither form can tell later
            // that the link was a video. Web items write url where files write fileSize and
            // localUrl.
            const QJsonObject json = merged(seed, {{"type", 3}});
            const QJsonObject back = merged(json, {{"class", "WebMedia"}, {"error", 9}});
            QTest::newRow("web video written as link") << seed << json << back
                << QString("<media %1 type=\"3\" status=\"4\" name=\"https://v.example/x\" owner=\"Ann\" ownerId=\"u1\" sequence=\"7\" url=\"https://v.example/x\"/>").arg(attrs)
                << back;
        }
        {
            // Empty texts: no attribute, read back as "".
            const QJsonObject seed{{"id", "l1"}, {"type", 3}, {"status", 2}, {"name", "example.com"},
                                   {"url", "example.com"}};
            // JSON always writes the three keys, as empty texts, while XML leaves their attributes
            // out. Both read back to the same object.
            const QJsonObject json = merged(seed, {{"owner", ""}, {"ownerId", ""}, {"sequence", ""}});
            const QJsonObject back = merged(json, {{"class", "WebMedia"}, {"error", 9}});
            QTest::newRow("link without owner") << seed << json << back
                << QString("<media id=\"l1\" type=\"3\" status=\"2\" name=\"example.com\" url=\"example.com\"/>")
                << back;
        }
        {
            // An unknown type number gives a plain item.
            const QJsonObject seed{{"id", "q"}, {"type", 0}, {"status", 0}, {"name", "thing"}};
            // A plain item writes only the shared fields: no url, no localUrl and no fileSize.
            const QJsonObject json = merged(seed, {{"owner", ""}, {"ownerId", ""}, {"sequence", ""}});
            const QJsonObject back = merged(json, {{"class", "Media"}, {"error", 9}});
            QTest::newRow("unknown type") << seed << json << back
                << QString("<media id=\"q\" type=\"0\" status=\"0\" name=\"thing\"/>") << back;
        }
    }

    void roundTrips()
    {
        QFETCH(QJsonObject, seed);
        QFETCH(QJsonObject, json);
        QFETCH(QJsonObject, fromJson);
        QFETCH(QString, xml);
        QFETCH(QJsonObject, fromXml);

        const MediaPtr item = createFromJson(seed);
        // The first writing is compared without class and error, since the seed may hold an error
        // that JSON drops. What the item held of it shows in the XML below.
        QCOMPARE(item->toJson(), json);
        QVERIFY(!item->toJson().contains("errorCode"));
        const MediaPtr jsonBack = createFromJson(item->toJson());
        QCOMPARE(describe(jsonBack), fromJson);
        // Written from the first item, not from the one read back from JSON, which has already
        // lost its error code.
        QCOMPARE(xmlOf(item), xml);
        // The expected text is parsed; the comparison above has shown it equals the written one.
        const MediaPtr xmlBack = parseXml(xml);
        QCOMPARE(describe(xmlBack), fromXml);
        // Written again, the XML form is the same text.
        QCOMPARE(xmlOf(xmlBack), xml);
        delete item.data();
        delete jsonBack.data();
        delete xmlBack.data();
    }

    // Values that are not what their key holds fall back; the error's range is kept.
    void malformedValues_data()
    {
        // Chooses the reader: "json" goes through createFromJson, anything else through parseXml.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QJsonObject>("expected");
        // What a file item of type 6 and status 3 holds when the text gives nothing else. Each row
        // overrides only the fields its bad value touches, so a side effect on another field fails
        // the row.
        const QJsonObject base{{"class", "FileMedia"}, {"error", 9}, {"id", ""}, {"localUrl", ""}, {"name", ""},
                               {"owner", ""}, {"ownerId", ""}, {"sequence", ""}, {"status", 3}, {"type", 6}};
        // The size is unsigned, so a -5 taken as it is would become 18446744073709551611; it must
        // read as 0.
        QTest::newRow("json negative size") << "json" << "{\"type\":6,\"status\":3,\"fileSize\":-5}"
                                            << merged(base, {{"fileSize", 0}});
        // A fraction is refused, not rounded to 1 or 2.
        QTest::newRow("json fractional size") << "json" << "{\"type\":6,\"status\":3,\"fileSize\":1.5}"
                                              << merged(base, {{"fileSize", 0}});
        QTest::newRow("json size as text") << "json" << "{\"type\":6,\"status\":3,\"fileSize\":\"12\"}"
                                           << merged(base, {{"fileSize", 0}});
        // A double holds every whole number only up to 2^53, and 1e300 does not fit in 64 bits at
        // all, so the size falls back to 0.
        QTest::newRow("json size past 2^53") << "json" << "{\"type\":6,\"status\":3,\"fileSize\":1e300}"
                                             << merged(base, {{"fileSize", 0}});
        // A number given as text is not converted: "3" gives status 0, not 3. The size beside it
        // is still read.
        QTest::newRow("json status as text") << "json" << "{\"type\":6,\"status\":\"3\",\"fileSize\":2}"
                                             << merged(base, {{"fileSize", 2}, {"status", 0}});
        // The status stays 1, the error status, and only the code falls back: 42 becomes 0.
        QTest::newRow("json error out of range") << "json" << "{\"type\":6,\"status\":1,\"errorCode\":42,\"fileSize\":2}"
                                                 << merged(base, {{"fileSize", 2}, {"status", 1}, {"error", 0}});
        // The status falls to 0, which is not the error status, so the error remains 9.
        QTest::newRow("json status out of range") << "json" << "{\"type\":6,\"status\":99,\"fileSize\":2}"
                                                  << merged(base, {{"fileSize", 2}, {"status", 0}});
        // The whole attribute must be a number; the leading 12 is not taken from "12x".
        QTest::newRow("xml size not a number") << "xml" << "<media type=\"6\" status=\"3\" fileSize=\"12x\"/>"
                                               << merged(base, {{"fileSize", 0}});
        QTest::newRow("xml status not a number") << "xml" << "<media type=\"6\" status=\"x\" fileSize=\"2\"/>"
                                                 << merged(base, {{"fileSize", 2}, {"status", 0}});
        // The same for a video. None of its rows gives a size, so it is 0 throughout and only
        // muted differs.
        const QJsonObject video{{"class", "VideoFile"}, {"error", 9}, {"id", ""}, {"localUrl", ""}, {"name", ""},
                                {"owner", ""}, {"ownerId", ""}, {"sequence", ""}, {"status", 3}, {"type", 1},
                                {"fileSize", 0}};
        // XML holds the flag as text and the match is exact: "true", as the writer spells it, and
        // no other case.
        QTest::newRow("xml muted in capitals") << "xml" << "<media type=\"1\" status=\"3\" muted=\"TRUE\"/>"
                                               << merged(video, {{"muted", false}});
        // In JSON the flag must be a real boolean; the next row shows that one is read.
        QTest::newRow("json muted as text") << "json" << "{\"type\":1,\"status\":3,\"muted\":\"true\"}"
                                            << merged(video, {{"muted", false}});
        QTest::newRow("json muted") << "json" << "{\"type\":1,\"status\":3,\"muted\":true}"
                                    << merged(video, {{"muted", true}});
        const QJsonObject plain{{"class", "Media"}, {"error", 9}, {"id", ""}, {"name", ""}, {"owner", ""},
                                {"ownerId", ""}, {"sequence", ""}, {"status", 0}, {"type", 0}};
        QTest::newRow("json empty object") << "json" << "{}" << plain;
        // 8 is the highest type read above, so 9 and -1 lie just outside the range on either side.
        // The item then reports type 0, not the number it was given.
        QTest::newRow("json type above 8") << "json" << "{\"type\":9}" << plain;
        QTest::newRow("json negative type") << "json" << "{\"type\":-1}" << plain;
        QTest::newRow("xml without type") << "xml" << "<media name=\"\"/>" << plain;
    }

    void malformedValues()
    {
        QFETCH(QString, form);
        QFETCH(QString, text);
        QFETCH(QJsonObject, expected);
        const MediaPtr item = form == "json" ? createFromJson(QJsonDocument::fromJson(text.toUtf8()).object())
                                             : parseXml(text);
        // The objects are compared whole, so a key too many or too few fails the row as well.
        QCOMPARE(describe(item), expected);
        delete item.data();
    }

    // A video link's duration is written as text and read back from it.
    void videoLinkRoundTrip()
    {
        VideoLinkMedia link;
        link.setId("v");
        link.setDescription("talk");
        link.setDuration(754);
        link.setThumbnailPath("t.png");
        VideoLinkMedia back;
        // The link is read back through its own fromJson, and below its own readXml, on objects
        // the test holds, not through the factories.
        back.fromJson(link.toJson());
        // toString gives an empty text for a JSON number, so this fails if the duration is ever
        // written as one.
        QCOMPARE(link.toJson().value("duration").toString(), QString("754"));
        QCOMPARE(back.duration(), 754);
        QCOMPARE(back.description(), QString("talk"));
        QCOMPARE(back.thumbnailPath(), QString("t.png"));
        QDomDocument document;
        document.setContent(xmlOf(&link));
        VideoLinkMedia fromXmlBack;
        fromXmlBack.readXml(document.documentElement());
        QCOMPARE(fromXmlBack.duration(), 754);
        QCOMPARE(fromXmlBack.thumbnailPath(), QString("t.png"));
    }

    void typeByFileName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("capital MP4") << "Holiday.MP4" << int(Media::TypeVideo);
        // Without a dot the whole name counts as the suffix, so "pdf" is a PDF.
        QTest::newRow("no dot, whole name") << "pdf" << int(Media::TypePDF);
        // Only what follows the last dot counts: "gz" is not a known suffix and the "tar" before
        // it is not looked at.
        QTest::newRow("gz") << "backup.tar.gz" << int(Media::TypeUnkown);
        QTest::newRow("empty") << "" << int(Media::TypeUnkown);
        QTest::newRow("wav") << "a.wav" << int(Media::TypeAudio);
        QTest::newRow("pptm") << "deck.pptm" << int(Media::TypeDocument);
        // Letter case is ignored.
        QTest::newRow("jpeg") << "p.JPeG" << int(Media::TypeImage);
        QTest::newRow("zip") << "a.b.zip" << int(Media::TypeZip);
        // A dot with nothing after it leaves an empty suffix, unlike a name with no dot.
        QTest::newRow("trailing dot") << "a." << int(Media::TypeUnkown);
    }

    void typeByFileName()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QCOMPARE(int(mediaTypeForFile(name)), type);
    }

    void urlOfName()
    {
        Media plain("notes.txt", Media::TypeDocument, Media::StatusReady, "", "");
        // A name without a scheme is given http and kept whole as the path, so notes.txt is not
        // mistaken for a host.
        QCOMPARE(plain.url().scheme(), QString("http"));
        QCOMPARE(plain.url().path(), QString("notes.txt"));
        QVERIFY(plain.url().host().isEmpty());
        Media withScheme("ftp://h/x", Media::TypeWeb, Media::StatusReady, "", "");
        // A name that brings its own scheme is used unchanged.
        QCOMPARE(withScheme.url().toString(), QString("ftp://h/x"));
    }

    // update takes the shared fields and emits once per changed field, not the subclass fields.
    void updateFromNewerCopy()
    {
        FileMedia held("a.pdf", 10, "Ann", "u1", Media::TypePDF, Media::StatusUploading);
        held.setId("x");
        // The size differs on purpose, to show below that update leaves it alone.
        FileMedia newer("a.pdf", 99, "Ann", "u1", Media::TypePDF, Media::StatusReady);
        newer.setId("x");
        newer.setSequence("3");
        // The spies come after both items are set up, so they count only what update emits.
        QSignalSpy status(&held, &Media::statusChanged);
        QSignalSpy name(&held, &Media::nameChanged);
        held.update(&newer);
        QCOMPARE(held.status(), Media::StatusReady);
        QCOMPARE(held.sequence(), QString("3"));
        QCOMPARE(held.fileSize(), quint64(10));
        QCOMPARE(status.count(), 1);
        // The names are equal, so no signal is sent for them.
        QCOMPARE(name.count(), 0);
        // A null copy is accepted and changes nothing.
        held.update(nullptr);
        QCOMPARE(held.status(), Media::StatusReady);
    }

    // The list model's roles by kind of item, the one-role notifications and the filter.
    void listModelAndFilter()
    {
        MediaListModel model;
        FilterProxyModel filter;
        filter.setSourceModel(&model);
        filter.setFilterRole(MediaListModel::TypeRole);
        // The filter needs both the status and the type to match. The wide status list leaves the
        // decision to the type here.
        filter.setFilterMediaStatus({0, 1, 2, 3, 4, 5, 6, 7});
        filter.setFilterMediaType({4, 2});
        QSignalSpy counts(&model, &MediaListModel::countChanged);
        auto *link = new WebMedia("https://x.example", "https://x.example", "Ann", "u1", Media::StatusReady);
        auto *pdf = new FileMedia("a.pdf", 3000000000ULL, "Ann", "u1", Media::TypePDF, Media::StatusReady);
        auto *audio = new FileMedia("a.mp3", 5, "Ann", "u1", Media::TypeAudio, Media::StatusReady);
        auto *video = new VideoFile("v.mp4", 5, "Ann", "u1", false, Media::StatusReady);
        for (auto *m : QList<Media *>{link, pdf, audio, video})
            model.addMedia(m);
        // One signal for each item added.
        QCOMPARE(counts.count(), 4);
        // Row 0 is the link and row 1 the PDF. A role an item's kind does not have answers with an
        // invalid value: links have no size, files no url.
        QVERIFY(model.data(model.index(0), MediaListModel::UrlRole).isValid());
        QVERIFY(!model.data(model.index(0), MediaListModel::FileSizeRole).isValid());
        QCOMPARE(model.data(model.index(1), MediaListModel::FileSizeRole).toULongLong(), 3000000000ULL);
        QVERIFY(!model.data(model.index(1), MediaListModel::UrlRole).isValid());
        // The rows run from 0 to 3, so -1 and 4 lie just outside; both must give an invalid value.
        QVERIFY(!model.data(model.index(-1, 0), MediaListModel::IdRole).isValid());
        QVERIFY(!model.data(model.index(4, 0), MediaListModel::IdRole).isValid());
        QCOMPARE(filter.numItems(), 1); // the audio item only

        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy numItems(&filter, &FilterProxyModel::numItemsChanged);
        audio->setStatus(Media::StatusPlaying);
        // The model listens to its items: a status set on the item itself comes out as one
        // dataChanged for its row, 2.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        // The third argument lists the changed roles. An empty list would mean all of them and
        // make views read everything again.
        QCOMPARE(changed.first().at(2).value<QList<int>>(), QList<int>{MediaListModel::StatusRole});
        // At least one, as the exact number of signals is left open.
        QVERIFY(numItems.count() >= 1);

        numItems.clear();
        filter.setFilterMediaType({1});
        // Setting the same types again must stay silent, so two calls give one signal.
        filter.setFilterMediaType({1});
        QCOMPARE(numItems.count(), 1);
        // The video has replaced the audio item. The number is 1 as before, yet the signal was
        // sent: it follows the change of filter, not only a change of number.
        QCOMPARE(filter.numItems(), 1);

        // A deleted item answers nothing, and removal leaves the item to its owner.
        delete link;
        // The row stays after its item is deleted, so the model must check that the item still
        // exists before reading it.
        QVERIFY(!model.data(model.index(0), MediaListModel::IdRole).isValid());
        counts.clear();
        model.clear();
        // Clearing signals once for each row, the deleted item's row included.
        QCOMPARE(counts.count(), 4);
        QCOMPARE(model.count(), 0);
    }

    // A long list arriving item by item, an item leaving the filter through its status, a change
    // of the filter and the list emptied: the proxy passes each on as rows inserted or removed,
    // never as a reset or a new layout (on which a view builds all its delegates again), and
    // numItems follows.
    void filterFollowsRowsWithoutReset()
    {
        MediaListModel model;
        FilterProxyModel filter;
        filter.setSourceModel(&model);
        filter.setFilterRole(MediaListModel::TypeRole);
        // The error status is not in this list, which is what lets an item drop out further down.
        filter.setFilterMediaStatus({2, 3, 4, 5});
        filter.setFilterMediaType({1});
        // Made after the filter is set up, so that only what follows is counted.
        QSignalSpy resets(&filter, &QAbstractItemModel::modelReset);
        QSignalSpy layouts(&filter, &QAbstractItemModel::layoutChanged);
        QSignalSpy inserted(&filter, &QAbstractItemModel::rowsInserted);
        QSignalSpy numItems(&filter, &FilterProxyModel::numItemsChanged);
        QList<Media *> videos;
        for (int i = 0; i < 1000; ++i) {
            auto *video = new VideoFile(QString("v%1.mp4").arg(i), 5, "Ann", "u1", false, Media::StatusReady);
            // The id is what removeMedia looks for later.
            video->setId(QString::number(i));
            videos << video;
            model.addMedia(video);
            // Every video is followed by a link the filter rejects. The model ends with 2000 rows
            // and the proxy with 1000, so rows in the two do not have the same numbers.
            model.addMedia(new WebMedia("https://x.example", "https://x.example", "Ann", "u1", Media::StatusReady));
        }
        QCOMPARE(filter.numItems(), 1000);
        // One insertion for each video, and none for the links between them.
        QCOMPARE(inserted.count(), 1000);
        QVERIFY(numItems.count() >= 1000);
        // The proxy keeps the order of the model: the last video added is in its last row.
        QCOMPARE(filter.data(filter.index(999, 0), MediaListModel::NameRole).toString(), QString("v999.mp4"));

        QSignalSpy removed(&filter, &QAbstractItemModel::rowsRemoved);
        // The item stays in the model and leaves only the proxy, as one removal.
        videos.at(10)->setStatus(Media::StatusError);
        QCOMPARE(filter.numItems(), 999);
        QCOMPARE(removed.count(), 1);
        // The rows after it move up by one, so row 10 now holds the video that was in row 11.
        QCOMPARE(filter.data(filter.index(10, 0), MediaListModel::NameRole).toString(), QString("v11.mp4"));
        videos.at(10)->setStatus(Media::StatusReady);
        QCOMPARE(filter.numItems(), 1000);

        filter.setFilterMediaType({3});
        // There are as many links as videos, so the number alone would not show the switch; the
        // type of the first row does.
        QCOMPARE(filter.numItems(), 1000);
        QCOMPARE(filter.data(filter.index(0, 0), MediaListModel::TypeRole).toInt(), int(Media::TypeWeb));
        filter.setFilterMediaType({1});
        // Removed by id from the model, after the filter is back on videos, so the proxy loses one
        // of its 1000 rows.
        model.removeMedia(QString("500"));
        QCOMPARE(filter.numItems(), 999);
        model.clear();
        QCOMPARE(filter.numItems(), 0);
        // Checked last, so that it covers the additions, the status changes, both switches of the
        // filter and the clearing.
        QCOMPARE(resets.count(), 0);
        QCOMPARE(layouts.count(), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestMediaItems)
#include "tst_mediaitems.moc"
