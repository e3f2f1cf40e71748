#pragma once

#include <obrtc/capturer/capturesourcesmanager.h>
#include <obrtc/capturer/capturesourcesmodel.h>

#include <QObject>
#include <QSharedPointer>
#include <QSize>

namespace halcyon {

// The screens and windows the user can present, and the user's choice among them: the source
// type and id that presenting starts with, and whether the computer's sound goes with it. While
// the source dialog is open (start to stop) the two models follow the capture layer's poller.
// One per Connection.
class SourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(obrtc::CaptureSourcesModel *availableScreens READ availableScreens NOTIFY availableScreensChanged)
    Q_PROPERTY(obrtc::CaptureSourcesModel *availableWindows READ availableWindows NOTIFY availableWindowsChanged)
    Q_PROPERTY(int selectedSourceType READ selectedSourceType NOTIFY selectedSourceTypeChanged)
    Q_PROPERTY(int selectedSourceId READ selectedSourceId NOTIFY selectedSourceIdChanged)
    Q_PROPERTY(int primaryScreenCapture READ primaryScreenCapture NOTIFY primaryScreenCaptureChanged)
    Q_PROPERTY(bool shareAudio READ shareAudio WRITE setShareAudio NOTIFY shareAudioChanged)

public:
    // Source types of the capture layer.
    enum SourceType { UNKNOWN = 0, SCREEN = 1, WINDOW = 2 };
    Q_ENUM(SourceType)

    explicit SourceManager(QObject *parent = nullptr);
    ~SourceManager() override;

    obrtc::CaptureSourcesModel *availableScreens() const { return m_screens; }
    obrtc::CaptureSourcesModel *availableWindows() const { return m_windows; }
    int selectedSourceType() const { return m_selectedSourceType; }
    int selectedSourceId() const { return m_selectedSourceId; }
    int primaryScreenCapture() const;
    bool shareAudio() const { return m_shareAudio; }
    void setShareAudio(bool share);

    Q_INVOKABLE void start();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void selectScreen(int index);
    Q_INVOKABLE void selectWindow(int index);

Q_SIGNALS:
    void availableScreensChanged();
    void availableWindowsChanged();
    void shareAudioChanged();
    void selectedSourceTypeChanged();
    void selectedSourceIdChanged();
    void primaryScreenCaptureChanged();
    void screenRecordingPermissionNotGranted();
    void selectedScreenSize(QSize size);

protected Q_SLOTS:
    void onCaptureSourceChanged(QSharedPointer<obrtc::CaptureSource> source, bool isAdded);
    void onUpdateTitle(QSharedPointer<obrtc::CaptureSource> source);

protected:
    void select(int type, int id);

private:
    obrtc::CaptureSourcesModel *modelFor(const QSharedPointer<obrtc::CaptureSource> &source) const;

    obrtc::CaptureSourcesManager m_captureManager;
    obrtc::CaptureSourcesModel *m_screens = nullptr;
    obrtc::CaptureSourcesModel *m_windows = nullptr;
    int m_selectedSourceType = SCREEN;
    int m_selectedSourceId = -1;
    bool m_shareAudio = false;
};

} // namespace halcyon
