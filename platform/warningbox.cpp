/*
 * Sends a warning to the first outlet that applies: an installed presenter, standard error, or a
 * Qt message box.
 */
#include <platform/warningbox.h>

#include <QMessageBox>

#include <cstdio>

namespace platform {

namespace {
WarningBoxPresenter &presenter()
{
    // Empty until one is set; setting an empty presenter brings the other outlets back.
    static WarningBoxPresenter current;
    return current;
}
} // namespace

void setWarningBoxPresenter(WarningBoxPresenter p)
{
    presenter() = std::move(p);
}

void showWarningBox(const QString &caption, const QString &text)
{
    if (presenter()) {
        presenter()(caption, text);
        return;
    }
    if (qEnvironmentVariableIsSet("OB_WARNING_BOX_TO_STDERR")) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(text));
        return;
    }
    // Returns only once the user has closed the box.
    QMessageBox::warning(nullptr, caption, text, QMessageBox::Ok);
}

} // namespace platform
