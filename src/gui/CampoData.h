#pragma once
// The date picker on the screen: a line that shows the date "dd/mm/yyyy" with one of its
// fields chosen, and a button that opens a calendar. What the user types goes to the control
// key by key, where the date typed is read whole (ui::DatePicker::UserTypeKey); while it is
// typed the line shows it as typed. Up and Down step the chosen field (the day, the month or
// the year) within the range, Left, Right and a separator choose the field, and Tab leaves the
// picker as it leaves any control.
#include <QDate>
#include <QLineEdit>

#include <functional>

class QCalendarWidget;
class QToolButton;

namespace gui {

class CampoData : public QLineEdit {
public:
    explicit CampoData(QWidget* parent);

    // What the control holds: its date, its range and what is being typed into it.
    void Mostra(QDate data, QDate minimo, QDate massimo, const QString& inCorso);
    QDate Data() const { return data_; }
    // The field chosen: 0 the day, 1 the month, 2 the year.
    int Campo() const { return campo_; }
    QCalendarWidget* Calendario() const { return calendario_; }
    QToolButton* Pulsante() const { return pulsante_; }

    // A key the user typed (a figure, a separator, Backspace as 8): true when it went into
    // the date being typed.
    std::function<bool(char key)> digitato;
    // A date the user chose with the arrows, the wheel or the calendar.
    std::function<void(QDate data)> scelta;
    // Esc while a date is typed: what was typed is dropped.
    std::function<void()> abbandonato;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    bool Digitando() const { return !digitato_.isEmpty(); }
    void Aggiorna();
    void Scegli(int campo);
    void Passo(int verso);
    void ApriCalendario();

    QDate data_;
    QDate minimo_, massimo_;
    QString digitato_;
    int campo_ = 0;
    QToolButton* pulsante_;
    QCalendarWidget* calendario_;
};

} // namespace gui
