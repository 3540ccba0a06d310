/*
 * Implements the clipboard, link and share services with Qt and puts them into OsServices. Sharing
 * goes through whichever clipboard is installed there, so one has to be set before the first
 * share.
 */
#include "ui/kit/DesktopServices.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#include "engine/core/services/ToastService.h"
#include "platform/os/OsServices.h"

namespace torvek {
namespace {

class DesktopClipboard final : public IClipboard {
    void SetText(std::string_view text) override { QGuiApplication::clipboard()->setText(QString::fromUtf8(text)); }
};

class DesktopLinks final : public ILinks {
    // False when Qt could not hand the address to the desktop.
    bool Open(std::string_view url) override { return QDesktopServices::openUrl(QUrl(QString::fromUtf8(url))); }
};

class ShareByClipboard final : public IShare {
    // The first argument is dropped, as the clipboard takes the text alone.
    void ShareWithChooser(std::string_view, std::string_view text) override { Share(text); }

    void Share(std::string_view text) override {
        OsServices::Instance().clipboard->SetText(text);
        ToastService::Toaster("kit_copied", true);
    }
};

}  // namespace

void InstallDesktopServices() {
    OsServices& services = OsServices::Instance();
    services.clipboard = std::make_shared<DesktopClipboard>();
    services.links = std::make_shared<DesktopLinks>();
    services.share = std::make_shared<ShareByClipboard>();
}

}  // namespace torvek
