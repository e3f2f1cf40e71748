#include "sourcemanager.h"

#include <utils.h>

namespace halcyon {

SourceManager::SourceManager(QObject *parent) : QObject(parent)
{
    m_selectedSourceType = SCREEN;
    m_selectedSourceId = primaryDisplayIndex();
    m_shareAudio = false;
}

SourceManager::~SourceManager() = default;

int SourceManager::primaryScreenCapture() const
{
    return m_selectedSourceType == SCREEN && m_selectedSourceId == primaryDisplayIndex() ? 1 : 0;
}

void SourceManager::setShareAudio(bool share)
{
    if (share == m_shareAudio)
        return;
    m_shareAudio = share;
    Q_EMIT shareAudioChanged();
}

void SourceManager::select(int type, int id)
{
    if (type != m_selectedSourceType) {
        m_selectedSourceType = type;
        Q_EMIT selectedSourceTypeChanged();
        Q_EMIT primaryScreenCaptureChanged();
    }
    if (id != m_selectedSourceId) {
        m_selectedSourceId = id;
        Q_EMIT selectedSourceIdChanged();
        Q_EMIT primaryScreenCaptureChanged();
    }
}

void SourceManager::start()
{
    select(UNKNOWN, -1);
    setShareAudio(false);
}

void SourceManager::stop() {}

} // namespace halcyon
