#pragma once
// The date picker on the screen: a line that shows the date "dd/mm/yyyy" with one of its
// fields chosen, and a button that opens a calendar. What the user types goes to the control
// key by key, where the date typed is read whole (ui::DatePicker::UserTypeKey); while it is
// typed the line shows it as typed. The keys the picker works itself (the arrows stepping and
// choosing the field, Esc, Backspace, Delete, Ctrl+A) go to the control too
// (ui::DatePicker::PremiTasto), which holds the field chosen; Tab leaves the picker as it
// leaves any control.
#include <QDate>
#include <QLineEdit>

#include <functional>

class QCalendarWidget;
class QToolButton;

namespace gui {

class CampoData : public QLineEdit {
public:
    explicit CampoData(QWidget* parent);

    // What the control holds: its date, its range, whether a date is being typed into it and
    // what of it, and the field chosen.
    void Mostra(QDate giorno, QDate minimo, QDate massimo, bool digitando, const QString& inCorso, int campo);
    QDate Data() const { return data_; }
    // The field chosen: 0 the day, 1 the month, 2 the year.
    int Campo() const { return campo_; }
    QCalendarWidget* Calendario() const { return calendario_; }
    QToolButton* Pulsante() const { return pulsante_; }

    // A character the user typed (a figure, a separator): true when it went into the date
    // being typed.
    std::function<bool(char key)> digitato;
    // A key pressed (KeyDown's code and Shift), the wheel turned as Up or Down: true when the
    // picker worked it.
    std::function<bool(int codice, int shift)> premuto;
    // The field the user chose with a click, or the day when Tab reaches the picker.
    std::function<void(int campo)> campoScelto;
    // A date the user chose in the calendar.
    std::function<void(QDate data)> scelta;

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
    bool Digitando() const { return digitando_; }
    void Aggiorna();
    void Scegli(int campo);
    void ApriCalendario();

    QDate data_;
    QDate minimo_, massimo_;
    bool digitando_ = false;
    QString digitato_;
    int campo_ = 0;
    QToolButton* pulsante_;
    QCalendarWidget* calendario_;
};

} // namespace gui
