#pragma once

#include <QQuickPaintedItem>
#include <QUrl>

namespace torvek {

// A drawing that covers its item, cropped, with rounded corners. An Image would need a shader for the corners.
class CroppedArt : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source MEMBER source NOTIFY changed)
    Q_PROPERTY(double radius MEMBER radius NOTIFY changed)

public:
    explicit CroppedArt(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    QUrl source;
    double radius = 0;
};

}  // namespace torvek
