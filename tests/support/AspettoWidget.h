#pragma once
// How a region of a widget on the screen looks, to compare a control's face with the style's:
// the commonest colour of its picture there and how dark its darkest pixel is.
#include <QImage>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <map>

namespace testsupport {

struct Aspetto {
    QRgb faccia = 0;
    int scuro = 255;
};

inline Aspetto Misura(QWidget* w, QRect dove) {
    const QImage im = w->grab().toImage();
    std::map<QRgb, int> conta;
    Aspetto a;
    for (int y = dove.top(); y <= dove.bottom(); ++y)
        for (int x = dove.left(); x <= dove.right(); ++x) {
            const QRgb c = im.pixel(x, y);
            ++conta[c];
            a.scuro = std::min(a.scuro, qGray(c));
        }
    a.faccia = std::max_element(conta.begin(), conta.end(), [](auto& x, auto& y) { return x.second < y.second; })->first;
    return a;
}

// The widget's inside, its frame left out.
inline Aspetto Misura(QWidget* w) { return Misura(w, w->rect().adjusted(3, 3, -3, -3)); }

} // namespace testsupport
