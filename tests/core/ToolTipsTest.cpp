// "Show tooltips" switched off, then the program started again: no window
// shows a tooltip as GTK sees it, neither the main window nor a dialog, also
// for a tooltip set after the window was shown; switched on again in the
// Options dialog, the tooltips come back.
#include "core/IniPrefs.h"
#include "core/wxQVO.h"
#include "dialogs/MyQvOptionsDialog.h"
#include "mainframe/MyFrame.h"
#include "platform/ToolkitFunctions.h"
#include "support/AppStartUp.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/timer.h>

#include <functional>
#include <vector>

namespace {

// The GTK calls the test reads widgets with.
struct Gtk {
    struct List {
        void* data;
        List* next;
        List* prev;
    };
    List* (*toplevels)() = nullptr;
    void (*listFree)(List*) = nullptr;
    unsigned long (*containerType)() = nullptr;
    int (*isA)(void*, unsigned long) = nullptr;
    void (*forall)(void*, void (*)(void*, void*), void*) = nullptr;
    int (*hasTooltip)(void*) = nullptr;
    char* (*markup)(void*) = nullptr;
    void (*free)(void*) = nullptr;
    unsigned long (*tooltipType)() = nullptr;
    void* (*objectNew)(unsigned long, const char*, ...) = nullptr;
    void (*unref)(void*) = nullptr;
    void (*emit)(void*, const char*, ...) = nullptr;
    Gtk() {
        platform::FindToolkitFunction(toplevels, "gtk_window_list_toplevels");
        platform::FindToolkitFunction(listFree, "g_list_free");
        platform::FindToolkitFunction(containerType, "gtk_container_get_type");
        platform::FindToolkitFunction(isA, "g_type_check_instance_is_a");
        platform::FindToolkitFunction(forall, "gtk_container_forall");
        platform::FindToolkitFunction(hasTooltip, "gtk_widget_get_has_tooltip");
        platform::FindToolkitFunction(markup, "gtk_widget_get_tooltip_markup");
        platform::FindToolkitFunction(free, "g_free");
        platform::FindToolkitFunction(tooltipType, "gtk_tooltip_get_type");
        platform::FindToolkitFunction(objectNew, "g_object_new");
        platform::FindToolkitFunction(unref, "g_object_unref");
        platform::FindToolkitFunction(emit, "g_signal_emit_by_name");
    }
    bool Ok() const {
        return toplevels && listFree && containerType && isA && forall && hasTooltip && markup && free &&
               tooltipType && objectNew && unref && emit;
    }
};

const Gtk& G() {
    static const Gtk gtk;
    return gtk;
}

bool HasText(void* widget) {
    char* m = G().markup(widget);
    if (m) G().free(m);
    return m != nullptr;
}

// Whether GTK would show the widget's tooltip when the pointer rests on it:
// it has one, and its answer to GTK's question is yes.
bool WouldShowTooltip(void* widget) {
    if (!G().hasTooltip(widget)) return false;
    void* tooltip = G().objectNew(G().tooltipType(), nullptr);
    int shown = 0;
    G().emit(widget, "query-tooltip", 2, 2, 0, tooltip, &shown);
    G().unref(tooltip);
    return shown != 0;
}

void Collect(void* widget, void* out) {
    static_cast<std::vector<void*>*>(out)->push_back(widget);
    if (G().isA(widget, G().containerType())) G().forall(widget, Collect, out);
}

// Every widget of every GTK window of the program, internal ones too.
std::vector<void*> AllWidgets(void* under = nullptr) {
    std::vector<void*> all;
    if (under) {
        Collect(under, &all);
        return all;
    }
    Gtk::List* tops = G().toplevels();
    for (Gtk::List* t = tops; t; t = t->next) Collect(t->data, &all);
    G().listFree(tops);
    return all;
}

struct Census {
    int withText = 0;   // widgets given a tooltip text
    int showing = 0;    // widgets that would show one
};

Census Count(void* under = nullptr) {
    Census c;
    for (void* w : AllWidgets(under)) {
        if (HasText(w)) ++c.withText;
        if (WouldShowTooltip(w)) ++c.showing;
    }
    return c;
}

MyQvOptionsDialog* ShownOptions() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<MyQvOptionsDialog*>(w))
            if (d->IsShown() && d->IsModal() && d->IsEnabled()) return d;
    return nullptr;
}

// Opens Preferences > Setup as its menu item does and runs `act` on the
// shown dialog (which ends it); false when it never showed.
bool WithOptions(MyFrame* frame, const std::function<void(MyQvOptionsDialog*)>& act) {
    bool ran = false;
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        MyQvOptionsDialog* dlg = ShownOptions();
        // Shown, with its ExifTool probe over.
        if (!dlg || dlg->m_staticTextExiftoolVersion->GetLabel() == "Exiftool Version:") {
            if (++ticks > 1000) timer.Stop();
            return;
        }
        timer.Stop();
        ran = true;
        act(dlg);
        if (dlg->IsModal()) dlg->EndModal(wxID_CANCEL);
    });
    timer.Start(20);
    wxCommandEvent e(wxEVT_MENU, 1046);
    e.SetEventObject(frame);
    frame->ProcessWindowEvent(e);
    timer.Stop();
    return ran;
}

void Click(wxWindow* control) {
    wxCommandEvent e(wxEVT_BUTTON, control->GetId());
    e.SetEventObject(control);
    control->ProcessWindowEvent(e);
}

}  // namespace

TEST(ToolTips, SwitchedOffTheyStayOffInEveryWindowAfterARestart) {
    ASSERT_TRUE(G().Ok());
    appstartup::FreshDataDir();
    appstartup::Entries entries = appstartup::Quiet();
    entries.push_back({"/Tooltips/Show", "0"});
    appstartup::SetIni(entries);
    MyFrame* frame = appstartup::StartApp();
    ASSERT_TRUE(frame);
    ASSERT_FALSE(g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    testsupport::PumpEvents(300);  // the deferred start-up

    Census main = Count();
    EXPECT_GT(main.withText, 10);  // the main window does have tooltips
    EXPECT_EQ(main.showing, 0);

    // One given after the window was shown.
    frame->m_buttonWsEdit->SetToolTip("given late");
    EXPECT_FALSE(WouldShowTooltip(frame->m_buttonWsEdit->GetHandle()));

    // A dialog made now, its tooltips set as it is shown.
    Census dialog;
    ASSERT_TRUE(WithOptions(frame, [&](MyQvOptionsDialog* dlg) {
        dialog = Count(dlg->GetHandle());
        Click(dlg->m_buttonCancel);
    }));
    EXPECT_GT(dialog.withText, 5);
    EXPECT_EQ(dialog.showing, 0);

    // Switched on again: the tooltips are back, in the windows that exist.
    ASSERT_TRUE(WithOptions(frame, [&](MyQvOptionsDialog* dlg) {
        dlg->m_checkBoxShowTooltips->SetValue(true);
        Click(dlg->m_buttonOk);
    }));
    EXPECT_TRUE(g_iniPrefs.data[IE_TOOLTIPS_SHOW].dataCurrent.bVal);
    main = Count();
    EXPECT_GT(main.showing, 10);
    EXPECT_TRUE(WouldShowTooltip(frame->m_buttonWsEdit->GetHandle()));

    frame->Close(true);
    EXPECT_TRUE(appstartup::FrameEnds());
}
