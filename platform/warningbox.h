#pragma once

#include <QString>

#include <functional>

namespace platform {

// Shows a modal warning box without owner window (caption, text, OK button).
// Tests and headless runs replace the presenter; when the environment variable
// OB_WARNING_BOX_TO_STDERR is set, the text goes to standard error instead.
void showWarningBox(const QString &caption, const QString &text);

using WarningBoxPresenter = std::function<void(const QString &caption, const QString &text)>;
void setWarningBoxPresenter(WarningBoxPresenter presenter);

} // namespace platform
