// TAVELIN: a simulator, coach and opponent for the lawn game of croquet.

#include <QApplication>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "app/about_window_widget.h"
#include "app/choice_window_widget.h"
#include "app/comment_editor_widget.h"
#include "app/hitting_probability_window_widget.h"
#include "app/lawn_speed_window_widget.h"
#include "app/main_window_widget.h"
#include "app/movement_window_widget.h"
#include "app/offside_window_widget.h"
#include "app/options_window_widget.h"
#include "app/report_editor_widget.h"
#include "app/rendered_options_window_widget.h"
#include "app/speedup_window_widget.h"
#include "app/split_shot_window_widget.h"
#include "app/time_step_window_widget.h"
#include "app/toss_window_widget.h"
#include "main_window/startup.h"
#include "platform/paths.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_printing.h"
#include "views3d/qt/gl_device.h"
#include "views3d/render_device.h"

int main(int argc, char* argv[]) {
    // The application object must exist before the first widget is constructed, and the folder
    // queries below depend on it too.
    QApplication application(argc, argv);
    // The name becomes part of the path that AppDataLocation yields, so it is set before the
    // folders are chosen.
    QApplication::setApplicationName(QStringLiteral("tavelin"));

    // The mere presence of the variable makes the argument false, even when its value is empty.
    tavelin::qt::qt_platform services(!qEnvironmentVariableIsSet("TAVELIN_NO_INSTANCE_LOCK"));
    tavelin::platform::install_platform(services);
    tavelin::qt::qt_printing printing;
    tavelin::platform::install_printer(printing);
    tavelin::platform::set_folders(tavelin::platform::choose_folders(
        QCoreApplication::applicationDirPath().toStdString(),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()));

    // The windows are locals of main, so they live through the event loop and are destroyed in
    // reverse order, before the application object.
    tavelin::qt::options_window_widget options_window;
    tavelin::qt::toss_window_widget toss_window;
    tavelin::qt::main_window_widget main_window;
    tavelin::qt::about_window_widget about_window;
    tavelin::qt::speedup_window_widget speedup_window;
    tavelin::qt::choice_window_widget choice_window;
    tavelin::qt::offside_window_widget offside_window;
    tavelin::qt::movement_window_widget movement_window;
    tavelin::qt::time_step_window_widget time_step_window;
    tavelin::qt::split_shot_window_widget split_shot_window;
    tavelin::qt::hitting_probability_window_widget hitting_probability_window;
    tavelin::qt::lawn_speed_window_widget lawn_speed_window;
    tavelin::qt::comment_editor_widget comment_editor;
    tavelin::qt::report_editor_widget report_editor;
    tavelin::qt::rendered_options_window_widget rendered_options_window;

    // The rendered view draws with OpenGL into the picture the main window shows.
    tavelin::qt::gl_device rendered_device;
    // The view keeps this address and reads the same image at every repaint, so it is handed over
    // only once.
    main_window.rendered_view()->show_frames_of(&rendered_device.picture());
    // The callback holds main_window by reference; the device is declared later and therefore
    // destroyed first.
    rendered_device.on_presented = [&main_window] { main_window.rendered_view()->update(); };
    tavelin::install_render_device(&rendered_device);

    std::vector<std::string> arguments;
    const QStringList given = QCoreApplication::arguments();
    // Index 0 is the program's own name and is left out.
    for (qsizetype i = 1; i < given.size(); ++i) arguments.push_back(given[i].toStdString());

    // Either condition ends the program before the event loop starts, with exit status 0.
    if (!tavelin::start_program(arguments) || services.ended()) {
        tavelin::install_render_device(nullptr);
        return 0;
    }
    const int status = QApplication::exec();
    // The device is a local of main, so its pointer is withdrawn before the return destroys it.
    tavelin::install_render_device(nullptr);
    return status;
}
