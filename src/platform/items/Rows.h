#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSet>

namespace Platform {

/// Lays its children out from the top down, in one column or several, and gives them their width. Inside a
/// Flickable it hides those that are out of view, so a long list costs no more to scroll than a short one.
class Rows : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing MEMBER spacing_ NOTIFY changed)
    Q_PROPERTY(int columns MEMBER columns_ NOTIFY changed)
    Q_PROPERTY(qreal columnSpacing MEMBER columnSpacing_ NOTIFY changed)
    /// How many rows are shown, in view or not.
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    explicit Rows(QQuickItem* parent = nullptr);
    ~Rows() override;

    int Count() const { return count_; }

    /// Whether any item is meant to be seen. Unlike its `visible`, this holds for a row that is out of view.
    static bool IsShown(const QQuickItem& item);
    static void SetShown(QQuickItem& item, bool isShown);

Q_SIGNALS:
    void changed();
    void countChanged();

private Q_SLOTS:
    void Cull();

private:
    void updatePolish() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    void Unsettle(QQuickItem& row);
    void Settle(QQuickItem& row, qreal cellWidth);
    void FollowScroller();

    qreal spacing_ = 0;
    int columns_ = 1;
    qreal columnSpacing_ = 0;
    int count_ = 0;
    QPointer<QQuickItem> scroller_;
    QSet<QQuickItem*> unsettled_;  // Rows that are new or shown anew since the last layout.
    bool isCulling_ = false;
};

}  // namespace Platform
