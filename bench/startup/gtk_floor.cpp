// The floor for start-up: a GTK 3 program of the least work that maps four
// windows of the program's sizes and places and paints each a colour.

#include <gtk/gtk.h>

namespace {

struct Plan {
    const char* title;
    int x, y, width, height;
    double r, g, b;
};

const Plan windows[] = {
    {"floor name", 50, 0, 1440, 810, 0, 1, 0},
    {"floor cutscene", 50, 0, 1440, 810, 0, 1, 0},
    {"floor banpick", 50, 0, 1440, 810, 0, 1, 0},
    {"floor desk", 50, 50, 1129, 381, 0.94, 0.94, 0.94},
};

gboolean paint(GtkWidget*, cairo_t* cr, gpointer data) {
    const Plan* plan = static_cast<const Plan*>(data);
    cairo_set_source_rgb(cr, plan->r, plan->g, plan->b);
    cairo_paint(cr);
    return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
    // As bpdesk does, and as any program that draws with cairo only should: without
    // it GDK probes OpenGL first, which loads a software renderer and its compiler,
    // well over a hundred milliseconds here that a floor must not hold.
    g_setenv("GDK_GL", "disable", FALSE);
    gtk_init(&argc, &argv);
    for (const Plan& plan : windows) {
        GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(window), plan.title);
        gtk_window_set_resizable(GTK_WINDOW(window), FALSE);
        if (plan.width == 1440)
            gtk_window_set_decorated(GTK_WINDOW(window), FALSE);
        GtkWidget* area = gtk_drawing_area_new();
        gtk_widget_set_size_request(area, plan.width, plan.height);
        g_signal_connect(area, "draw", G_CALLBACK(paint), const_cast<Plan*>(&plan));
        gtk_container_add(GTK_CONTAINER(window), area);
        gtk_window_move(GTK_WINDOW(window), plan.x, plan.y);
        g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
        gtk_widget_show_all(window);
    }
    gtk_main();
    return 0;
}
