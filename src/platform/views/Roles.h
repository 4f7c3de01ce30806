#pragma once

#include <QMetaMethod>
#include <QObject>
#include <string_view>

namespace Platform {

/// Whether an item plays a role, by declaring it or by having what that control needs (docs/templates.md).
bool PlaysRole(const QObject& item, std::string_view role);

bool HasProperty(const QObject& item, const char* name);
/// The signal or function of that name, or an invalid one.
QMetaMethod FindMethod(const QObject& item, const char* name);
/// The named animations that are declared directly in an item.
QList<QObject*> AnimationStates(const QObject& item);

}  // namespace Platform
