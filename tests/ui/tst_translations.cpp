// Language selection at start, run-time switching and retranslation of the interface texts.
// Each case runs in a child process with its own locale, settings folder and working folder.

#include <qml/translationsmanager.h>
#include <qml/uiregistration.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

using halcyon::TranslationsManager;

namespace {

// Writes one line of the child's output protocol, key=value in UTF-8, which
// TestTranslations::run() parses. A value must not contain a line break, or its remainder would be
// read as a separate line.
void print(const char *key, const QString &value)
{
    std::printf("%s=%s\n", key, value.toUtf8().constData());
    // Standard output is a pipe here and therefore buffered in blocks; flushing each line means
    // that what was reported before a crash still reaches the parent.
    std::fflush(stdout);
}

// Child mode.
int scenario(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    // The saved cases use the settings file TestOrg/TestApp, spelled without these spaces, so they
    // pass only if the manager stores its choice under that spelling. The application name also
    // shows up inside some texts, such as "Exit Test App".
    QCoreApplication::setOrganizationName(QStringLiteral("Test Org"));
    QCoreApplication::setApplicationName(QStringLiteral("Test App"));
    // QML types have to be registered before a document that uses them is compiled, so this comes
    // ahead of setData().
    halcyon::registerUiQmlTypes();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // Three ways to look at the texts: exitText is a plain binding, qualityRow sends a text
    // through qsTranslate in the "Strings" context as a list row would, and strings hands the
    // whole object to C++ so that any property can be read by name.
    component.setData(R"(
        import QtQuick
        import "qrc:/qml"
        QtObject {
            property string exitText: Strings.leftPanelExitBtnText
            property string qualityRow: qsTranslate("Strings", Strings.streamingQualitySettingsFasterOptionText)
            property var strings: Strings
        })", QUrl(QStringLiteral("qrc:/scenario.qml")));
    // Created before the manager exists, so the bindings are first evaluated with no catalogue
    // loaded by it. A translated exitText in the very first report therefore proves that loading a
    // language refreshes existing bindings, not just new ones.
    QScopedPointer<QObject> texts(component.create());
    // The parent sees no report in this case and passes on this error text as a warning.
    if (!texts) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }

    // Declared after the engine it points to, so it is destroyed first.
    TranslationsManager manager(&engine);
    // Has to happen before loadLanguages(), which is where the catalogues of the folder are
    // needed. Presence of the variable decides, not its content, so run() leaves it unset when no
    // folder is given.
    if (qEnvironmentVariableIsSet("OB_TR_FOLDER"))
        manager.setCatalogueFolder(qEnvironmentVariable("OB_TR_FOLDER"));
    // Connected before loadLanguages() so that signals sent during start-up are counted as well.
    // The count is never reset: each report shows the total so far.
    int languageSignals = 0;
    QObject::connect(&manager, &TranslationsManager::languageChanged, [&] { ++languageSignals; });

    // Prints the complete state as one block. The "signals" line has to stay last, because the
    // parent takes it as the end of a report; a key printed after it would land in the next one.
    auto report = [&] {
        print("language", manager.language());
        print("languages", manager.languages().join(','));
        print("rtl", manager.isRtlLanguage() ? "true" : "false");
        print("exit", texts->property("exitText").toString());
        print("quality", texts->property("qualityRow").toString());
        print("fr", manager.languagesWithCode().value(QStringLiteral("fr-fr")));
        // QSettings objects for the same file share their state within a process, so a value the
        // manager has just set is visible here even before it is written to disk.
        QSettings store(QStringLiteral("TestOrg"), QStringLiteral("TestApp"));
        print("saved", store.value(QStringLiteral("application-language")).toString());
        // The texts asked for, each on one line.
        const QObject *strings = texts->property("strings").value<QObject *>();
        // Percent-encoding turns line breaks and non-ASCII characters into plain ASCII, so each
        // text stays on one line whatever it contains; quotedTexts() decodes it again. An empty
        // OB_TR_TEXTS gives no lines at all, thanks to SkipEmptyParts.
        for (const QString &name : qEnvironmentVariable("OB_TR_TEXTS").split(',', Qt::SkipEmptyParts))
            print(qPrintable("text:" + name), QString::fromLatin1(QUrl::toPercentEncoding(strings->property(qPrintable(name)).toString())));
        print("signals", QString::number(languageSignals));
    };
    manager.loadLanguages();
    report();
    // The names are display names such as "Suomi", not codes. An empty variable leaves the list
    // empty, and the report made at start is then the only one.
    const QStringList sets = qEnvironmentVariable("OB_TR_SET").split('|', Qt::SkipEmptyParts);
    for (const QString &name : sets) {
        manager.setLanguage(name);
        report();
    }
    return 0;
}

// Reports in the order the child printed them: index 0 is the state after start, index n the state
// after the nth setLanguage() call. Empty if the child printed no complete report.
struct Result
{
    QList<QMap<QString, QString>> reports;
};

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private slots:
    void startLanguage_data();
    void startLanguage();
    void switching();
    void brokenCatalogueLeftOut();
    void quotedTexts_data();
    void quotedTexts();

private:
    // Starts one child and returns what it reported. An empty config or saved means that no such
    // file is written, an empty folder keeps the manager's own catalogues, sets holds display
    // names joined by "|", and texts lists the Strings properties to read.
    Result run(const QString &locale, const QByteArray &config, const QString &saved, const QString &sets,
               const QString &folder = QString(), const QStringList &texts = {});
    // Property names in row order, filled by quotedTexts_data() and passed to the child by
    // quotedTexts().
    QStringList m_quoted;
    // Kept between rows so that the many quoted texts need one child process instead of one each.
    Result m_english;
};

// Builds a private settings folder and working folder, runs this same executable in child mode
// inside them, and cuts its output into reports. Failures are not asserted here: they show up as a
// wrong number of reports, which is why callers check the size before they index.
Result TestTranslations::run(const QString &locale, const QByteArray &config, const QString &saved,
                             const QString &sets, const QString &folder, const QStringList &texts)
{
    // Both folders are deleted when the function returns, which is after the wait for the child.
    QTemporaryDir settings;
    QTemporaryDir work;
    // The child finds this file relative to its working directory, set below.
    if (!config.isEmpty()) {
        QDir(work.path()).mkpath("assets");
        QFile file(work.path() + "/assets/config.json");
        file.open(QIODevice::WriteOnly);
        file.write(config);
    }
    if (!saved.isEmpty()) {
        // Follows from XDG_CONFIG_HOME set below: QSettings keeps its user files in that folder as
        // organisation/application.conf. Keys without a group belong under [General] in this
        // format, so the child reads the entry as plain "application-language".
        QFile file(settings.path() + "/TestOrg/TestApp.conf");
        QDir().mkpath(settings.path() + "/TestOrg");
        file.open(QIODevice::WriteOnly);
        file.write("[General]\napplication-language=" + saved.toUtf8() + "\n");
    }
    QProcess child;
    // Starting from the parent's environment keeps what the executable needs in order to run, such
    // as library paths; the inserts then replace only what a case controls.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("OB_TR_CHILD", "1");
    // LC_ALL outranks the other locale variables, and LANGUAGE is emptied because a list inherited
    // from the machine running the tests could otherwise take priority over the case's locale.
    // "de_DE" becomes "de_DE.UTF-8".
    env.insert("LANG", locale + ".UTF-8");
    env.insert("LC_ALL", locale + ".UTF-8");
    env.insert("LANGUAGE", "");
    env.insert("XDG_CONFIG_HOME", settings.path());
    // Lets the child's QGuiApplication start on a machine without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("OB_TR_SET", sets);
    if (!folder.isEmpty())
        env.insert("OB_TR_FOLDER", folder);
    env.insert("OB_TR_TEXTS", texts.join(','));
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(work.path());
    child.start(QCoreApplication::applicationFilePath(), {});
    // After 30 seconds the wait ends and whatever was printed so far is parsed, so a hanging child
    // leads to too few reports rather than a test that never ends.
    child.waitForFinished(30000);
    Result result;
    QMap<QString, QString> current;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        // Only the first "=" separates, so a value may contain more of them. In "exit=Poistu" it
        // is at index 4, giving the key "exit" and the value "Poistu". Lines without one, such as
        // the empty piece after the last line break, are skipped.
        const int eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QString key = QString::fromUtf8(line.left(eq));
        current.insert(key, QString::fromUtf8(line.mid(eq + 1)));
        // The last key of a block: the collected map is stored and emptied, so a key absent from
        // the next report cannot keep an old value. A block cut off before this line is dropped.
        if (key == "signals") {
            result.reports << current;
            current.clear();
        }
    }
    if (result.reports.isEmpty())
        qWarning().noquote() << child.readAllStandardError();
    return result;
}

// The rows cover the order in which a start language is chosen: a saved code first, then the
// system locale, and English when neither leads to a language on offer.
void TestTranslations::startLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rtl");
    QTest::addColumn<QString>("exitText");

    // Maps a code to the name shown in the list. The key is the bare "ar", and the row with locale
    // ar_EG expects it to match, so an entry without a region serves a locale that has one.
    const QByteArray arabic = R"({"app": {"extraLanguages": {"ar": "عربي"}}})";
    QTest::newRow("system German") << "de_DE" << QByteArray() << "" << "Deutsch" << false << "Beenden";
    // Sharing the language is not enough when the catalogue names a region: de_AT does not take
    // the de-de catalogue and ends up with English.
    QTest::newRow("system de_AT has no catalogue") << "de_AT" << QByteArray() << "" << "English" << false << "Exit";
    // Same locale as the next row but without the config entry, which shows that Arabic must be
    // enabled before the system locale can select it.
    QTest::newRow("Arabic not offered") << "ar_EG" << QByteArray() << "" << "English" << false << "Exit";
    QTest::newRow("Arabic offered by config") << "ar_EG" << arabic << "" << "عربي" << true << "خروج";
    // The German locale would give Deutsch, as in the first row, so Suomi can only come from the
    // saved code.
    QTest::newRow("saved choice wins") << "de_DE" << QByteArray() << "fi-fi" << "Suomi" << false << "Poistu";
    QTest::newRow("unknown saved code") << "en_US" << QByteArray() << "xx-yy" << "English" << false << "Exit";
}

// No names to switch to are passed, so exactly one report is expected, the one made right after
// loadLanguages().
void TestTranslations::startLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, config);
    QFETCH(QString, saved);
    QFETCH(QString, language);
    QFETCH(bool, rtl);
    QFETCH(QString, exitText);

    const Result result = run(locale, config, saved, QString());
    QCOMPARE(result.reports.size(), 1);
    const auto &report = result.reports.first();
    QCOMPARE(report.value("language"), language);
    QCOMPARE(report.value("rtl"), rtl ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(report.value("exit"), exitText);
    // Only the Arabic row has a config, so a non-empty config can stand for "Arabic is offered".
    QCOMPARE(report.value("languages").contains(QStringLiteral("عربي")), !config.isEmpty());
    // The config entry adds one language to the 29 offered without it. Adding or removing a
    // catalogue changes both numbers.
    QCOMPARE(report.value("languages").split(',').size(), config.isEmpty() ? 29 : 30);
}

// Follows one child through four requests: a real change, the same name again, an unknown name and
// the way back. Because all happen in one process, the signal total shows which of them had an
// effect.
void TestTranslations::switching()
{
    // The delimiter is needed because "Français (FR)" ends in a parenthesis followed by a quote,
    // which would close a plain raw string.
    const QByteArray config = R"json({"app": {"extraLanguages": {"fr-fr": "Français (FR)"}}})json";
    const Result result = run("en_GB", config, "", QStringLiteral("Suomi|Suomi|Klingon|English"));
    // One report at start plus one for each of the four names, including those that change
    // nothing.
    QCOMPARE(result.reports.size(), 5);

    const auto &start = result.reports[0];
    QCOMPARE(start.value("language"), QStringLiteral("English"));
    // Starting in a language does not save it. Only an explicit choice is stored, so a later start
    // can still follow the system locale.
    QCOMPARE(start.value("saved"), QString());
    QVERIFY(start.value("languages").split(',').contains(QStringLiteral("Français (FR)")));
    // The configured name has to appear both in the list of names and in the map keyed by code.
    QCOMPARE(start.value("fr"), QStringLiteral("Français (FR)"));

    // Switching re-translates bound texts and list rows, and saves the code.
    const auto &finnish = result.reports[1];
    QCOMPARE(finnish.value("language"), QStringLiteral("Suomi"));
    QCOMPARE(finnish.value("exit"), QStringLiteral("Poistu"));
    QCOMPARE(finnish.value("quality"), QStringLiteral("Suoratoiston laatu on 720p"));
    QCOMPARE(finnish.value("saved"), QStringLiteral("fi-fi"));
    // A running total that includes start-up, not the number of signals for this switch alone. The
    // next two reports must show the same 2, which proves that no further signal was sent.
    QCOMPARE(finnish.value("signals").toInt(), 2);

    // The same name again, and a name not in the table, change nothing.
    QCOMPARE(result.reports[2].value("signals").toInt(), 2);
    QCOMPARE(result.reports[3].value("signals").toInt(), 2);
    // An unknown name leaves the current language in place instead of falling back to English.
    QCOMPARE(result.reports[3].value("language"), QStringLiteral("Suomi"));

    const auto &back = result.reports[4];
    QCOMPARE(back.value("exit"), QStringLiteral("Exit"));
    // Unlike at start, English is now saved, because it was chosen.
    QCOMPARE(back.value("saved"), QStringLiteral("en-gb"));
}

// Offers a folder with two good catalogues and one that is not a catalogue at all. The damaged one
// must vanish from the list without taking the others with it.
void TestTranslations::brokenCatalogueLeftOut()
{
    QTemporaryDir folder;
    QVERIFY(QFile::copy(":/translations/clientdesktopbase_de-de.qm", folder.filePath("clientdesktopbase_de-de.qm")));
    QVERIFY(QFile::copy(":/translations/clientdesktopbase_en-gb.qm", folder.filePath("clientdesktopbase_en-gb.qm")));
    QFile broken(folder.filePath("clientdesktopbase_fi-fi.qm"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a catalogue");
    // Closing writes out the buffered content; the child must find the bytes on disk when it reads
    // the folder.
    broken.close();

    // With a Finnish locale the damaged file is the very one that would be selected, so the case
    // covers the choice of language as well as the list.
    const Result result = run("fi_FI", QByteArray(), "", QString(), folder.path());
    QCOMPARE(result.reports.size(), 1);
    // Just the two good files of the folder, so a given folder replaces the usual catalogues
    // rather than adding to them.
    QCOMPARE(result.reports[0].value("languages"), QStringLiteral("Deutsch,English"));
    QCOMPARE(result.reports[0].value("language"), QStringLiteral("English"));
}

// The texts the interface quotes, as English shows them: each exactly as written, with the
// arguments a property applies itself (the application's name is "Test App" here).
void TestTranslations::quotedTexts_data()
{
    QTest::addColumn<QString>("text");
    const QString app = QStringLiteral("Test App");
    // Rebuilt together with the rows, so the list passed to the child matches them one to one.
    m_quoted.clear();
    // Adds a row named after the Strings property and notes that name for the child. The expected
    // text keeps its place markers unless applied supplies values, which is for properties that
    // fill them in themselves.
    const auto row = [this](const char *name, const QString &text, const QStringList &applied = {}) {
        QString shown = text;
        // Each arg() call replaces every occurrence of the lowest-numbered marker left, so the
        // values go in marker order. For "Exit %1" with the application name the result is "Exit
        // Test App".
        for (const QString &argument : applied)
            shown = shown.arg(argument);
        QTest::newRow(name) << shown;
        m_quoted << QString::fromLatin1(name);
    };
    row("joinMeetingPanelTitle", "Share your screen");
    row("joinMeetingPanelSubtitle", "Connect to the session to share your screen.");
    row("joinMeetingPanelTeacherTitle", "Control your session");
    row("joinMeetingPanelTeacherSubtitle", "Invite participants to share and take control of your session");
    row("joinMeetingIdTitle", "Session ID");
    row("joinMeetingNameTitle", "Your name");
    row("joinMeetingNameTextFieldHint", "e.g. Jane Smith");
    row("joinMeetingConnectBtn", "Connect");
    row("joinMeetingTeacherConnectTitle", "Control your session");
    row("joinMeetingErrorModeMeetingId", "Enter the ID shown on the main display");
    row("joinMeetingErrorModeName", "Please enter a name, it can be anything you like");
    // No values are given, so the markers themselves are expected: the property must return
    // "v%1.%2" unfilled, for its user to complete.
    row("joinMeetingAppVersion", "v%1.%2");
    row("joinMeetingEnviornmentChannel", " - %1 / %2");
    row("joinMeetingSettingsBtnText", "Settings");
    row("joinMeetingNeedHelpBtnText", "Need help?");
    row("joinMeetingPrivacyPolicyBtnText", "Privacy policy");
    row("joinMeetingFooterLong", "A <b>Orbano</b> Solution");
    row("joinMeetingFooterBtnSeparator", "·");
    row("leftPanelMeetingBtnText", "Session");
    row("leftPanelSharedItemsBtnText", "Shared items");
    row("leftPanelExitBtnText", "Exit");
    // The apostrophe here is the typographic one, while other rows use the straight one, as in
    // "You've". The comparison is exact, so the two are not interchangeable.
    row("meetingPanelNoPresentingText", "No one’s presenting right now");
    row("meetingPanelFirstPresentingText", "Hold tight, or be the first to present...");
    row("meetingPanelShareSreenBtnText", "Share my screen");
    row("meetingPanelInviteBtnText", "Invite a participant");
    row("meetingPanelRemoteControlBtnText", "Remote Control");
    row("presenterEmptyTitle", "Waiting on %1");
    row("presenterMeetingID", "Meeting ID: %1");
    row("meetingPanelBeingPresentingScreenTitle", "Screen being presented...");
    row("meetingPanelBeingPresentingScreenInfo", "%1’s screen is currently being shown on the main room display");
    row("meetingPanelStopPresentingBtnText", "Stop presenting");
    row("meetingPanelYouPresenter", "(you)");
    row("meetingPanelWhiteboardPresenter", "Whiteboard");
    row("gridViewSessionTitle", "Grid view has been enabled");
    row("settingsPanelTitle", "Settings");
    row("settingsPanelAudioVideoTabTitle", "Audio & Video");
    row("settingsPanelStreamingTabTitle", "Streaming");
    row("settingsPanelAudioVideoMuteLocalAudioTitle", "Mute this device during screen sharing");
    row("settingsPanelAudioVideoMuteLocalAudioSubtitle", "When enabled, this device’s audio will be muted during screen sharing. Any audio will still be output via the main display.");
    row("settingsPanelStreamingTouchbackControlTitle", "Touchback control");
    row("settingsPanelStreamingTouchbackControlSubtitle", "Enable touchback so that you can control your device from the main display.");
    row("settingsPanelStreamingHighFrameRateTitle", "High Frame Rate");
    row("settingsPanelStreamingHighFrame1", "When enabled, this device streams with a higher frame rate.");
    row("settingsPanelStreamingHighFrame2", "Note: The application on the main display should be updated to the latest version.");
    row("settingsPanelProxyTabTitle", "Set proxy");
    row("audioVideoSettingsQualitySectionTitle", "Select streaming quality:");
    row("audioVideoOptionsOkBtnText", "OK");
    row("proxySettingsCancelBtnText", "Cancel");
    // Five values for seven markers, since %3 and %4 occur twice. Empty values leave their
    // surrounding spaces behind, so the expected text reads "Test App  (Production ) is now
    // available - you have  (Production ) installed."
    row("updatePanelDetailNewVersionTextLine1", "%1 %2 (%3 %4) is now available - you have %5 (%3 %4) installed.", {app, "", "Production", "", ""});
    row("updatePanelDownloadingProgressText", "%1 of %2");
    row("shareScreenToolbarSoundBtnText", "Sound");
    row("shareScreenToolbarCursorBtnText", "Cursor");
    row("shareScreenToolbarPenBtnText", "Pen");
    row("shareScreenToolbarEraserBtnText", "Eraser");
    row("shareScreenToolbarClearBtnText", "Clear");
    row("shareScreenToolbarCaptureBtnText", "Capture");
    row("menuBtnText", "MENU");
    row("disconnectingTitle", "Leaving the session...");
    row("leaveMeetingDialogTitle", "Are you sure you want to leave this session now?");
    row("leaveMeetingDialogMessage", "You can rejoin using the Session ID until the session has ended. Please download any shared items you need before leaving.");
    row("leaveMeetingDialogConfirmBtn", "Exit session");
    row("leaveMeetingDialogCancelBtn", "Cancel");
    row("exitDialogTitle", "Exit %1", {app});
    row("exitDialogMessage", "Are you sure you want to leave this session and exit %1?", {app});
    row("startShareScreenOtherPresentingDialogTitle", "%1 is presenting");
    row("startShareScreenOtherPresentingDialogMessage", "Someone else is currently presenting. Click ‘Become presenter’ if you’d like to take control and share your screen to the main meeting room display.");
    row("startShareScreenOtherPresentingDialogOkBtn", "Become presenter");
    row("startShareScreenOtherPresentingDialogCancelBtn", "Cancel");
    row("becomePresenterDialogShareScreenBtn", "Share my screen");
    row("attendeesPanelTitle", "Participants");
    row("attendeesPanelGridViewTitle", "Grid view");
    row("attendeesPanelExitGridView", "Exit Grid view");
    row("attendeesPanelGridListHeader", "Added to Grid");
    row("attendeesPanelRemoveFromGrid", "Remove");
    row("attendeesPanelFooter", "Note: When you invite someone to share, whatever is active on the main display will be ended..");
    row("attendeesPanelSubtitle", "Invite a participant to share their screen.");
    row("attendeesPanelGridViewSubtitle", "View up to %1 participants on the main display at once.");
    row("attendeesPanelConfirmConnectionTitle", "Confirm your connection");
    row("attendeesPanelConfirmConnectionText", "You need to confirm your connection on the main display before you can control this session.");
    row("attendeesPanelTeacherInactiveTitle", "Set yourself as moderator");
    row("attendeesPanelTeacherInactiveText", "To control this session, please set yourself as a moderator on the main display.");
    row("attendeesPanelShareButton", "Share");
    row("attendeesPanelInviteButton", "Invite");
    row("removeAttendeeDialogTitle", "Remove participant");
    row("removeAttendeeDialogText", "Are you sure you want to remove %1 from the session?");
    row("removeAttendeeDialogRemoveButton", "Yes, remove");
    row("removeAttendeeDialogCancelButton", "Cancel");
    row("exitGridViewTitle", "Exit Grid view");
    // The space at the end belongs to the expected text. It travels as %20 and so survives the
    // trip through the child's output.
    row("exitGridViewSubtitle", "Exiting Grid view will stop all participants currently sharing their screens. Are you sure you want to exit and return to the home on the main display? ");
    row("exitGridViewConirmButton", "Yes, exit");
    row("stopRemoteControlDialogTitle", "Stop Remote Control");
    row("stopRemoteControlDialogMessageLine1", "Grid View cannot be used while Remote Control is active.");
    row("stopRemoteControlDialogMessageLine2", "To open Grid View, you need to stop controlling the main display.");
    row("stopRemoteControlDialogStopButton", "Stop Controlling");
    row("stopRemoteControlDialogCancelButton", "Cancel");
    row("sharedItemsAddItemBtn", "+ Add");
    row("sharedItemsUploadProgressMessage", "%1 of %2");
    row("sharedItemsMediaDownloaded", "%1 downloaded");
    row("invitedToPresentDialogTitle", "You've been invited to present");
    row("invitedToPresentDialogMessageLine1", "Someone has invited you to share your screen to the main session room display.");
    row("invitedToPresentDialogMessageLine2", "What would you like to do?");
    row("invitedToPresentDialogShareScreenBtn", "Share my screen");
    row("invitedToPresentDialogRejectBtn", "Cancel");
    row("invitedToSplitViewDialogTitle", "You've been invited to share");
    row("invitedToSplitViewDialogMessageLine1", "Someone has invited you to share your screen to the main display.");
    row("invitedToSplitViewDialogMessageLine2", "What would you like to do?");
    row("invitedToSplitViewDialogShareScreenBtn", "Share my screen");
    row("invitedToSplitViewDialogRejectBtn", "Cancel");
    row("splitViewScreenIdleTitle", "Grid view has been enabled");
    row("splitViewScreenIdleSubtitle", "Multiple participants can share their screen at the same time.");
    row("splitViewScreenSharingTitle", "Screen sharing…");
    row("splitViewScreenSharingSubtitle", "You're sharing your screen in grid view.");
    row("splitViewScreenSharingButtonPause", "Pause share");
    row("splitViewScreenSharingButtonResume", "Resume share");
    row("splitViewScreenSharingButtonStop", "Stop sharing");
    row("splitViewScreenSharingPausedTitle", "Screen sharing paused…");
    row("splitViewScreenSharingPausedSubtitle", "Your screen is hidden from the grid view and cannot be seen on the main display.");
    row("streamingQualitySettingsTitle", "Performance");
    row("streamingQualitySettingsText", "Set your default streaming quality:");
    row("streamingQualitySettingsProceedBtn", "Confirm");
    // The same property feeds qualityRow in the child, where switching() expects its Finnish form.
    row("streamingQualitySettingsFasterOptionText", "Streaming quality is set to 720p");
    row("streamingQualitySettingsSlowerOptionText", "Streaming quality is set to 1080p");
    row("streamingQualitySettingsRememberChoiceText", "Remember my choice and set as default");
    row("presentingScreenTitle", "Sharing your screen...");
    row("awaitingApprovalTitle", "Awaiting approval");
    row("awaitingApprovalDescription", "Once approved, your screen will be shown on the main display");
    row("screenShareDenied", "Screen share denied");
    row("screenShareDeniedSubtitle", "Your screen share was not approved by the moderator");
    row("languageSettingsChangeLanguageDialogTitle", "Change language (%1)");
    row("languageSettingsChangeLanguageDialogMessage", "The application language will be set to %1. Please apply to confirm this change.");
    row("languageSettingsChangeLanguageDialogApply", "Apply");
    row("languageSettingsChangeLanguageDialogCancel", "Cancel");
    row("languageSettingsLanguageTitle", "Language selection:");
    row("settingsPanelLanguageTabTitle", "Language");
    row("languageSettingsApplyBtnText", "Save");
    row("languageSettingsCancelBtnText", "Cancel");
    row("meetingFullErrorDialogTitle", "Session full");
    row("loginAsTeacherNotSupportedDialogTitle", "Update required");
    row("oauthTokenErrorDialogTitle", "There’s been a problem");
    row("connectionIssueErrorDialogTitle", "Connection issue");
    row("unknownErrorDialogTitle", "Problem encountered");
    row("needScreenSharePermissionTitle", "We need your permission");
    row("needScreenSharePermissionMessage", "To enable screen capture permission, go to settings - security and privacy ...");
    row("needScreenSharingPermissionOk", "Ok, got it");
    row("localNetworkAccessDialogTitle", "Local network access is required");
    row("lobbyMeetingPanelNoPresentingText", "Waiting for invite…");
    row("sourceSelectionDialogTitle", "Choose what to share");
    row("sourceSelectionDialogEntireScreen", "Entire screen");
    row("sourceSelectionDialogScreen", "Screen");
    row("sourceSelectionDialogWindow", "Window (%1)");
    row("sourceSelectionDialogShareAudio", "Share audio");
    row("sourceSelectionDialogShare", "Share");
    row("remoteControlLoadingCancel", "Cancel");
    row("remoteControlStop", "Stop");
    row("broadcastDialogTitle", "Broadcasting Main Display");
    row("broadcastDialogAccept", "View broadcast");
    row("broadcastDialogReject", "Join session");
    // Markup is compared as plain characters; nothing renders it, so the tags must match too.
    row("discoveryListHeaderSubtitle", "We have found <b>%1</b> displays nearby");
    row("gridViewControlTitle", "Grid view");
    row("gridViewControlSubtitle", "View up to %1 participants on the main display.");
    row("caatEnableModeratorModeTitle", "Enable Moderator mode");
    row("caatFailedToConnect", "Failed to connect");
    row("caatUnlimitedConnectionsNotSupportedYetTitle", "Unlimited Connections isn't supported yet");
    row("approve", "Approve");
    row("deny", "Deny");
    row("awaitingApproval", "Awaiting approval");
    row("awaitingApprovalSubtitle", "A preview of what is shared will be available soon");
    row("noteForPreview", "Note: When you invite someone to share, whatever is active on the main display will be ended");
    row("regularIssueErrorDialogTitle", "There was an issue");
    row("regularIssueErrorDialogText", "Something went wrong. Please try again.");
}

// Compares one property per row with the text the child read from Strings. The first row to run
// starts the child with all names at once, and later rows only look up their own line in the
// stored report.
void TestTranslations::quotedTexts()
{
    QFETCH(QString, text);
    // One child shows every row's text.
    if (m_english.reports.isEmpty())
        m_english = run("en_GB", QByteArray(), "", QString(), QString(), m_quoted);
    // Stops the row before reports[0] is touched if the child delivered nothing.
    QCOMPARE(m_english.reports.size(), 1);
    QCOMPARE(m_english.reports[0].value("language"), QStringLiteral("English"));
    // The row's tag is the property name, which leads to its "text:" key. A name that Strings does
    // not have yields an empty value and fails, since no row expects an empty text.
    const QString shown = m_english.reports[0].value("text:" + QString::fromLatin1(QTest::currentDataTag()));
    QCOMPARE(QUrl::fromPercentEncoding(shown.toLatin1()), text);
}

// One executable for both roles: run() starts it again with OB_TR_CHILD set.
int main(int argc, char **argv)
{
    // Decided before any application object is created, because a process may hold only one and
    // the child needs a QGuiApplication. The parent gets by with QCoreApplication, which run()
    // needs for applicationFilePath().
    if (qEnvironmentVariableIsSet("OB_TR_CHILD"))
        return scenario(argc, argv);
    QCoreApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
