/*
 * Converts between the engine's view values and Qt's variants, and between their two directions of
 * height. ToQt picks an overload by the alternative that the engine's value holds, while FromQt
 * switches on the runtime type of the Qt value. A round trip may change the kind of a value: an
 * Int comes back as a double, and points and sizes both become a plain pair.
 */
#include "platform/views/Values.h"

#include <QJSValue>
#include <algorithm>

#include "engine/view/Screen.h"

namespace Platform {
namespace {

Engine::Vector2 Pair(qreal x, qreal y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

struct VariantMaker {
    // No value becomes an invalid QVariant.
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    QVariant operator()(Engine::Color color) const { return ToQt(color); }
    QVariant operator()(Engine::Vector2 pair) const { return QPointF(pair.x, pair.y); }

    QVariant operator()(const std::vector<std::string>& texts) const {
        QStringList list;
        for (const auto& text : texts) list += QString::fromStdString(text);
        return list;
    }

    // Templates can be among a view's values but have no Qt form here. Throwing stops the write
    // before a property is touched.
    QVariant operator()(const std::shared_ptr<Engine::Template>&) const {
        throw std::logic_error("A template cannot be written to a view");
    }
};

}  // namespace

QColor ToQt(Engine::Color color) {
    // Each part is held within 0 to 1: a red of 1.5 becomes 1, and an alpha of -0.2 becomes 0.
    const auto bounded = [](float part) { return std::clamp(part, 0.0f, 1.0f); };
    return QColor::fromRgbF(bounded(color.r), bounded(color.g), bounded(color.b), bounded(color.a));
}

QVariant ToQt(const Engine::View::Value& value) {
    return std::visit(VariantMaker(), value);
}

Engine::View::Value FromQt(QVariant value) {
    // Script values can arrive wrapped in a QJSValue, which matches no case below. Unwrapping
    // turns a script array into a QVariantList, for example.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) value = value.value<QJSValue>().toVariant();
    // An object is represented by its name. A null object pointer fails this test and ends in the
    // default case as an empty value.
    if (const auto* object = value.value<QObject*>()) return object->objectName().toStdString();

    switch (value.typeId()) {
        case QMetaType::Bool: return value.toBool();
        // Other integer types, such as LongLong or UInt, have no case and come back empty.
        case QMetaType::Int:
        case QMetaType::Float:
        case QMetaType::Double: return value.toDouble();
        case QMetaType::QString:
        case QMetaType::QUrl: return value.toString().toStdString();
        case QMetaType::QColor: {
            const auto color = value.value<QColor>();
            return Engine::Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()};
        }
        case QMetaType::QPoint:
        case QMetaType::QPointF: return Pair(value.toPointF().x(), value.toPointF().y());
        case QMetaType::QSize:
        case QMetaType::QSizeF: return Pair(value.toSizeF().width(), value.toSizeF().height());
        case QMetaType::QStringList:
        case QMetaType::QVariantList: {
            std::vector<std::string> texts;
            // Elements of a mixed list are converted to strings on the way, so the numbers 1 and 2
            // become "1" and "2".
            for (const auto& text : value.toStringList()) texts.push_back(text.toStdString());
            return texts;
        }
        default: return {};
    }
}

// Only y is mirrored. With a height of 1000, say, a y of 300 becomes 700, and FromCanvas turns 700
// back into 300.
QPointF ToCanvas(Engine::Vector2 position) {
    return {position.x, Engine::Screen::Height - position.y};
}

Engine::Vector2 FromCanvas(QPointF point) {
    return Pair(point.x(), Engine::Screen::Height - point.y());
}

}  // namespace Platform
