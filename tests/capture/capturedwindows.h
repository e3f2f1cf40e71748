#pragma once

#include <obrtc/capturer/capturesourcesmanager.h>

#include <QString>

// The capture's id of the window of that title in the list of windows to capture; 0 when it is
// not listed.
inline int windowIdByTitle(const QString &title)
{
    const auto list = obrtc::CaptureSourcesManager::windows();
    for (const auto &record : list) {
        if (record->title() == title)
            return record->id();
    }
    return 0;
}
