/*
 * Passes text between the engine and the desktop's clipboard, converting between UTF-8 and Qt's
 * strings; both calls need a living QGuiApplication.
 */
#pragma once

#include <QClipboard>
#include <QGuiApplication>

#include "engine/devices/Clipboard.h"

namespace Platform {

/// The desktop's clipboard.
class SystemClipboard final : public Engine::Clipboard {
public:
    std::string GetText() const override { return QGuiApplication::clipboard()->text().toStdString(); }
    void SetText(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

}  // namespace Platform
