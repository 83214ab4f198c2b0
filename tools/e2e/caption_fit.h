#pragma once
// Whether a control's caption is wider than the room the control gives it, so
// that part of it cannot be read: the check the language tests make in every
// interface language, on the real display and headless alike. Word-wrapped and
// rich-text labels, pictures and empty captions never count as cut off.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <algorithm>

namespace e2e {

// The widest line of a caption as the control's font draws it; a lone '&' marks a mnemonic.
inline int SzerokoscPodpisu(const QWidget* w, QString tekst)
{
    tekst.replace(QLatin1String("&&"), QLatin1String("\x01"));
    tekst.remove(u'&');
    tekst.replace(u'\x01', u'&');
    const QFontMetrics fm = w->fontMetrics();
    int m = 0;
    for (const QString& linia : tekst.split(u'\n')) m = std::max(m, fm.horizontalAdvance(linia));
    return m;
}

// The caption that does not fit, or an empty text when it fits (or the control has none).
inline QString PrzycietyPodpis(const QWidget* w)
{
    if (!w || !w->isVisible()) return {};
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        const QString t = l->text();
        if (t.trimmed().isEmpty() || l->wordWrap() || !l->pixmap().isNull() || Qt::mightBeRichText(t)) return {};
        const int miejsce = l->contentsRect().width() - 2 * l->margin();
        return SzerokoscPodpisu(l, t) > miejsce ? t : QString();
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        const QString t = g->title();
        if (t.trimmed().isEmpty()) return {};
        // The title stands inside the frame, an indent in from either side.
        return SzerokoscPodpisu(g, t) + 12 > g->width() ? t : QString();
    }
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QString t = b->text();
        if (t.trimmed().isEmpty()) return {};
        // A tool button that shows only its icon shows no caption.
        if (auto* tb = qobject_cast<const QToolButton*>(b);
            tb && !tb->icon().isNull() && tb->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        const QStyle* s = b->style();
        int zajete = 4;  // the frame of a push or tool button
        if (qobject_cast<const QCheckBox*>(b))
            zajete = s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
                     s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        else if (qobject_cast<const QRadioButton*>(b))
            zajete = s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                     s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        if (!b->icon().isNull()) zajete += b->iconSize().width() + 4;
        return SzerokoscPodpisu(b, t) + zajete > b->width() ? t : QString();
    }
    return {};
}

}  // namespace e2e
