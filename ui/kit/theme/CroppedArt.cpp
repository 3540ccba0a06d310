/*
 * Renders an SVG at the item's size in device pixels and paints it as the brush of a rounded
 * rectangle, so the shape clips the corners.
 */
#include "ui/kit/theme/CroppedArt.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSvgRenderer>

namespace torvek {
namespace {

constexpr double CUT_FROM_TOP = 0.7;  // the share of the excess height that goes at the top, where the sky is

QImage Draw(const QString& file, QSize size) {
    QSvgRenderer drawing(file);
    const QSizeF covering = QSizeF(drawing.defaultSize()).scaled(size, Qt::KeepAspectRatioByExpanding);
    // A 100x200 drawing in a 100x100 area overhangs by 100, so the corner's y is -70: 70 is cut at
    // the top, 30 at the bottom.
    const QPointF corner((size.width() - covering.width()) / 2, (size.height() - covering.height()) * CUT_FROM_TOP);

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(corner, covering));
    return image;
}

}  // namespace

CroppedArt::CroppedArt(QQuickItem* parent) : QQuickPaintedItem(parent) {
    connect(this, &CroppedArt::changed, this, [this] { update(); });
}

void CroppedArt::paint(QPainter* painter) {
    const double scale = window()->effectiveDevicePixelRatio();
    const QSize pixels = (size() * scale).toSize();
    if (source.isEmpty() || pixels.isEmpty()) return;

    QBrush brush(Draw(source.toLocalFile(), pixels));
    // At ratio 2 the image has twice the item's size, so halving it maps one image pixel to one
    // device pixel.
    brush.setTransform(QTransform::fromScale(1 / scale, 1 / scale));
    painter->setRenderHint(QPainter::Antialiasing, radius > 0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(boundingRect(), radius, radius);
}

}  // namespace torvek

#include "moc_CroppedArt.cpp"
