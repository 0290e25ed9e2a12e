/*
 * Draws the scene off screen with the fixed-function calls of OpenGL 2.1 and hands it over as an
 * image. create has to succeed first; without a context the drawing calls return having done
 * nothing. set_light, set_sun_enabled and set_camera merely store values that begin_frame loads,
 * so they have to come before it. Vertices, material and texture stay in force until changed, and
 * draw takes its vertices from the latest set_vertices. present reads the framebuffer back into
 * kept and then calls on_presented.
 */
#include "views3d/qt/gl_device.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions_2_1>
#include <QOpenGLVersionFunctionsFactory>
#include <vector>

namespace tavelin::qt {

namespace {

QSurfaceFormat format_for(bool plainer) {
    QSurfaceFormat format;
    // The fixed-function pipeline of OpenGL 2.1, which the compatibility contexts still give.
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    // The plainer format asks for less depth precision and no alpha bits, which leaves a driver
    // more formats to answer with.
    format.setDepthBufferSize(plainer ? 16 : 24);
    if (!plainer) format.setAlphaBufferSize(8);
    return format;
}

GLenum mode_of(primitive_kind kind) {
    switch (kind) {
        case primitive_kind::line_list:
            return GL_LINES;
        case primitive_kind::line_strip:
            return GL_LINE_STRIP;
        case primitive_kind::triangle_list:
            return GL_TRIANGLES;
        case primitive_kind::triangle_strip:
            return GL_TRIANGLE_STRIP;
        case primitive_kind::triangle_fan:
            break;
    }
    return GL_TRIANGLE_FAN;
}

// Ten lines take 20 vertices as a list and 11 as a strip; four triangles take 12 as a list and 6
// as a strip or fan.
int vertices_of(primitive_kind kind, int primitives) {
    switch (kind) {
        case primitive_kind::line_list:
            return 2 * primitives;
        case primitive_kind::line_strip:
            return primitives + 1;
        case primitive_kind::triangle_list:
            return 3 * primitives;
        case primitive_kind::triangle_strip:
        case primitive_kind::triangle_fan:
            break;
    }
    return primitives + 2;
}

// The scene's projection gives depths 0..1; OpenGL wants -1..1.  Its row-vector matrices,
// rows first, are what OpenGL reads as column-vector matrices, columns first.
matrix4 depth_to_gl(const matrix4& p) {
    matrix4 out = p;
    // With row vectors, column 2 of the matrix gives z and column 3 gives w, so the new z is 2z -
    // w. After the division by w, depth 0 becomes -1, 0.5 becomes 0 and 1 stays 1.
    for (std::size_t r = 0; r < 4; ++r) out[4 * r + 2] = 2 * p[4 * r + 2] - p[4 * r + 3];
    return out;
}

}  // namespace

gl_device::gl_device() = default;

gl_device::~gl_device() {
    release();
}

// Tries the plainer format and keeps nothing. True means that a context can be made; create can
// still fail on the surface, the functions or the framebuffer.
bool gl_device::available() {
    QOpenGLContext probe;
    probe.setFormat(format_for(true));
    return probe.create();
}

// The parts are built in locals and moved into the members once the last check has passed. The
// earlier device is released first, so a failure leaves none rather than the old one.
bool gl_device::create(int width, int height, bool plainer) {
    release();
    auto made_context = std::make_unique<QOpenGLContext>();
    made_context->setFormat(format_for(plainer));
    if (!made_context->create()) return false;
    auto made_surface = std::make_unique<QOffscreenSurface>();
    // Takes the format the context really got, which can differ from the one asked for;
    // makeCurrent needs the two to be compatible.
    made_surface->setFormat(made_context->format());
    made_surface->create();
    if (!made_surface->isValid() || !made_context->makeCurrent(made_surface.get())) return false;
    auto* functions = QOpenGLVersionFunctionsFactory::get<QOpenGLFunctions_2_1>(made_context.get());
    if (functions == nullptr || !functions->initializeOpenGLFunctions()) {
        made_context->doneCurrent();
        return false;
    }
    QOpenGLFramebufferObjectFormat buffer_format;
    buffer_format.setAttachment(QOpenGLFramebufferObject::Depth);
    auto made_buffer =
        std::make_unique<QOpenGLFramebufferObject>(QSize(width, height), buffer_format);
    if (!made_buffer->isValid()) {
        // The framebuffer's objects have to be deleted while the context is still current.
        made_buffer.reset();
        made_context->doneCurrent();
        return false;
    }
    context = std::move(made_context);
    surface = std::move(made_surface);
    framebuffer = std::move(made_buffer);
    gl = functions;
    gl->glGenBuffers(1, &vertex_buffer);
    gl->glGenTextures(static_cast<GLsizei>(textures.size()), textures.data());
    kept = QImage(width, height, QImage::Format_RGB32);
    kept.fill(Qt::black);
    return true;
}

void gl_device::release() {
    // OpenGL names can be deleted only with their context current; if that fails, the members are
    // still dropped. The picture in kept is left as it was.
    if (context && context->makeCurrent(surface.get())) {
        gl->glDeleteBuffers(1, &vertex_buffer);
        gl->glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        // The framebuffer's own objects go while its context is current.
        framebuffer.reset();
        context->doneCurrent();
    }
    framebuffer.reset();
    context.reset();
    surface.reset();
    gl = nullptr;
    vertex_buffer = 0;
    vertex_count = 0;
    textures.fill(0);
}

void gl_device::resize(int width, int height) {
    if (!current() || (framebuffer->width() == width && framebuffer->height() == height)) return;
    QOpenGLFramebufferObjectFormat buffer_format;
    buffer_format.setAttachment(QOpenGLFramebufferObject::Depth);
    auto resized = std::make_unique<QOpenGLFramebufferObject>(QSize(width, height), buffer_format);
    // A failed resize keeps the old framebuffer and picture. After a successful one the viewport
    // follows at the next begin_frame.
    if (!resized->isValid()) return;
    framebuffer = std::move(resized);
    kept = QImage(width, height, QImage::Format_RGB32);
    kept.fill(Qt::black);
}

// Makes the context current again on each call, since other code on the thread may have switched
// to its own.
bool gl_device::current() {
    return context && context->makeCurrent(surface.get());
}

void gl_device::load_texture(texture_image which, const ui::pixel_image& image, bool keyed) {
    if (!current() || image.width <= 0) return;
    std::vector<unsigned char> rgba;
    rgba.reserve(image.pixels.size() * 4);
    for (const auto pixel : image.pixels) {
        // Red is the lowest byte: 0xFF00FF has red 255, green 0 and blue 255, and gets alpha 0
        // when keyed.
        const unsigned char red = pixel & 0xFF, green = (pixel >> 8) & 0xFF,
                            blue = (pixel >> 16) & 0xFF;
        rgba.insert(rgba.end(), {red, green, blue});
        // The colour key is the opaque magenta.
        rgba.push_back(keyed && red == 255 && green == 0 && blue == 255 ? 0 : 255);
    }
    gl->glBindTexture(GL_TEXTURE_2D, textures[static_cast<std::size_t>(which)]);
    // The default minifying filter expects mipmaps, which are not made here. Nearest sampling also
    // keeps the key colour from bleeding into neighbouring texels.
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, rgba.data());
}

void gl_device::set_light(const sun_light& given) {
    light = given;
    // This overrides an earlier set_sun_enabled, so a separate switch has to come after the light.
    sun_enabled = given.on;
}

void gl_device::set_sun_enabled(bool on) {
    sun_enabled = on;
}

void gl_device::set_camera(const matrix4& view, const matrix4& projection) {
    view_matrix = view;
    projection_matrix = depth_to_gl(projection);
}

void gl_device::apply_camera_and_light() {
    gl->glMatrixMode(GL_PROJECTION);
    gl->glLoadMatrixd(projection_matrix.data());
    gl->glMatrixMode(GL_MODELVIEW);
    gl->glLoadMatrixd(view_matrix.data());

    gl->glEnable(GL_LIGHTING);
    const GLfloat ambient[] = {static_cast<GLfloat>(light.ambient),
                               static_cast<GLfloat>(light.ambient),
                               static_cast<GLfloat>(light.ambient), 1};
    gl->glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    // A directional light is placed by the direction towards it, in scene coordinates.
    const GLfloat towards_sun[] = {static_cast<GLfloat>(-light.direction[0]),
                                   static_cast<GLfloat>(-light.direction[1]),
                                   static_cast<GLfloat>(-light.direction[2]), 0};
    const GLfloat brightness = static_cast<GLfloat>(light.brightness);
    const GLfloat diffuse[] = {brightness, brightness, brightness, 1};
    const GLfloat none[] = {0, 0, 0, 1};
    // The position is transformed by the modelview matrix of the moment, so the view has to be
    // loaded before it. The final 0 marks a direction instead of a place.
    gl->glLightfv(GL_LIGHT0, GL_POSITION, towards_sun);
    gl->glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    gl->glLightfv(GL_LIGHT0, GL_AMBIENT, none);
    gl->glLightfv(GL_LIGHT0, GL_SPECULAR, none);
    // With the sun off the ambient light remains, since it is set on the light model and not on
    // this lamp.
    if (sun_enabled) {
        gl->glEnable(GL_LIGHT0);
    } else {
        gl->glDisable(GL_LIGHT0);
    }
}

void gl_device::begin_frame(bool clear, long clear_colour) {
    if (!current()) return;
    framebuffer->bind();
    gl->glViewport(0, 0, framebuffer->width(), framebuffer->height());
    // Without clearing, the frame is drawn over the colours and depths already in the framebuffer.
    if (clear) {
        gl->glClearColor(static_cast<GLfloat>(clear_colour & 0xFF) / 255,
                         static_cast<GLfloat>((clear_colour >> 8) & 0xFF) / 255,
                         static_cast<GLfloat>((clear_colour >> 16) & 0xFF) / 255, 1);
        gl->glClearDepth(1);
        gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    apply_camera_and_light();
    // Faces the viewer sees counter-clockwise are the backs of the scene's left-handed faces.
    gl->glEnable(GL_CULL_FACE);
    gl->glFrontFace(GL_CW);
    gl->glCullFace(GL_BACK);
    gl->glShadeModel(GL_SMOOTH);
    gl->glEnable(GL_NORMALIZE);
    // A later face at the same depth as an earlier one passes the test and is drawn over it.
    gl->glDepthFunc(GL_LEQUAL);
    gl->glEnable(GL_BLEND);
    // The picture itself stays opaque: only its colours are blended.
    gl->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // The texture's colour times the lit colour; its alpha alone decides what shows.
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_COMBINE);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_RGB, GL_MODULATE);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_RGB, GL_TEXTURE);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE1_RGB, GL_PRIMARY_COLOR);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_COMBINE_ALPHA, GL_REPLACE);
    gl->glTexEnvi(GL_TEXTURE_ENV, GL_SOURCE0_ALPHA, GL_TEXTURE);
}

// begin_frame does not touch this setting, so it carries over from one frame to the next. Switched
// off, depths are neither compared nor written.
void gl_device::set_depth_test(bool on) {
    if (!current()) return;
    if (on) {
        gl->glEnable(GL_DEPTH_TEST);
    } else {
        gl->glDisable(GL_DEPTH_TEST);
    }
}

void gl_device::set_vertices(const vertex_list& vertices) {
    if (!current()) return;
    vertex_count = static_cast<int>(vertices.size());
    gl->glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    gl->glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(vertices.size() * sizeof(scene_vertex)),
                     vertices.data(), GL_DYNAMIC_DRAW);
    constexpr GLsizei stride = sizeof(scene_vertex);
    gl->glEnableClientState(GL_VERTEX_ARRAY);
    gl->glEnableClientState(GL_NORMAL_ARRAY);
    gl->glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // With a buffer bound the pointers are byte offsets: position at 0, normal after three floats
    // at 12, texture coordinates after three more at 24. A change to the layout of scene_vertex
    // must be matched here.
    gl->glVertexPointer(3, GL_FLOAT, stride, nullptr);
    gl->glNormalPointer(GL_FLOAT, stride, reinterpret_cast<const void*>(12));
    gl->glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<const void*>(24));
}

void gl_device::set_material(const scene_material& material) {
    if (!current()) return;
    const GLfloat none[] = {0, 0, 0, 1};
    gl->glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
    gl->glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
    gl->glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, none);
    gl->glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, none);
    gl->glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, 0);
}

void gl_device::set_texture(texture_image which) {
    if (!current()) return;
    gl->glEnable(GL_TEXTURE_2D);
    gl->glBindTexture(GL_TEXTURE_2D, textures[static_cast<std::size_t>(which)]);
}

void gl_device::draw(primitive_kind kind, int start, int primitives) {
    if (!current() || primitives <= 0) return;
    // start counts vertices, not primitives: a strip of 4 triangles from 10 uses vertices 10 to 15
    // and needs a vertex_count of at least 16.
    const int count = vertices_of(kind, primitives);
    // A draw past the array would read memory that is not the scene's.
    if (start < 0 || start + count > vertex_count) return;
    gl->glDrawArrays(mode_of(kind), start, count);
}

void gl_device::end_frame() {
    if (current()) gl->glFlush();
}

void gl_device::present() {
    if (!current()) return;
    gl->glFinish();
    kept = framebuffer->toImage().convertToFormat(QImage::Format_RGB32);
    // Called after kept has been replaced, so that the callee finds the new picture there.
    if (on_presented) on_presented();
}

}  // namespace tavelin::qt
