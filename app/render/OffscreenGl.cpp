// Fixed-function OpenGL is enough here: one light from behind the eye, material
// colours, a depth buffer, and the ground with its pads, a grid and the
// vessels' shadows on it.
// Translucent groups (glass) are drawn after the solid ones.
#include "render/OffscreenGl.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "physics/VectorMath.h"

namespace simhost::render {
namespace {
using namespace host::physics;

constexpr float kSky[4] = {0.62f, 0.76f, 0.90f, 1.0f};
constexpr float kGround[4] = {0.42f, 0.50f, 0.36f, 1.0f};
constexpr float kShadow[4] = {0.22f, 0.26f, 0.20f, 1.0f};
constexpr float kLight[4] = {0.45f, 0.6f, 0.65f, 0.0f};  // eye space: from above, right, behind
constexpr float kAmbientLight[4] = {0.38f, 0.38f, 0.40f, 1.0f};
constexpr float kGridLine[4] = {0.36f, 0.44f, 0.31f, 1.0f};
constexpr float kPadSurface[4] = {0.62f, 0.62f, 0.60f, 1.0f};
constexpr float kPadPaint[4] = {0.95f, 0.95f, 0.92f, 1.0f};
constexpr double kGroundHalf_m = 40000.0;  // to the horizon of every view
// The marks lie a little above the ground and each other, the shadows above them all.
constexpr double kGridLift_m = 0.02, kPadLift_m = 0.03, kPaintLift_m = 0.04, kShadowLift_m = 0.06;
constexpr double kGridLineWidth_m = 0.15;
constexpr double kPaintWidth_m = 0.8;
constexpr int kPadSides = 48;

struct ContextDeleter {
    void operator()(osmesa_context* c) const { OSMesaDestroyContext(c); }
};
using Context = std::unique_ptr<osmesa_context, ContextDeleter>;

// The camera as an OpenGL view matrix. The vessel frame is left-handed and
// OpenGL's right-handed, so the forward axis goes to -z: a mirror, which keeps
// the picture the right way round.
void LoadView(const Camera& c) {
    const VECTOR3 &r = c.right, &u = c.up, &f = c.forward, &e = c.eye;
    const GLdouble m[16] = {r.x, u.x, -f.x, 0, r.y,        u.y,        -f.y,      0,
                            r.z, u.z, -f.z, 0, -Dot(r, e), -Dot(u, e), Dot(f, e), 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(m);
}

void LoadProjection(const Camera& c) {
    const double top = c.near_m * std::tan(c.fovY_rad / 2);
    const double aspect = static_cast<double>(c.width) / c.height;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-top * aspect, top * aspect, -top, top, c.near_m, c.far_m);
}

void SetLight() {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_POSITION, kLight);
    glPopMatrix();
    const float white[4] = {0.85f, 0.85f, 0.82f, 1.0f};
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kAmbientLight);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
}

void DrawBatch(const Batch& b) {
    const float diffuse[4] = {b.diffuse.r, b.diffuse.g, b.diffuse.b, b.diffuse.a};
    const float ambient[4] = {b.ambient.r, b.ambient.g, b.ambient.b, b.diffuse.a};
    const float emissive[4] = {b.emissive.r, b.emissive.g, b.emissive.b, 1};
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emissive);
    glVertexPointer(3, GL_FLOAT, 0, b.positions.data());
    glNormalPointer(GL_FLOAT, 0, b.normals.data());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(b.positions.size() / 3));
}

// Two vectors along the ground plane.
void GroundAxes(const VECTOR3& up, VECTOR3& a, VECTOR3& b) {
    a = Unit(Cross(up, std::fabs(up.z) < 0.9 ? _V(0, 0, 1) : _V(1, 0, 0)));
    b = Cross(up, a);
}

void DrawGround(const Scene& s) {
    VECTOR3 a, b;
    GroundAxes(s.groundUp, a, b);
    const VECTOR3 o = -s.groundHeight_m * s.groundUp;
    glDisable(GL_LIGHTING);
    glColor4fv(kGround);
    glBegin(GL_QUADS);
    for (const auto& [sa, sb] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}) {
        VECTOR3 p = o + (sa * kGroundHalf_m) * a + (sb * kGroundHalf_m) * b;
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
}

void Vertex(const VECTOR3& p) {
    glVertex3d(p.x, p.y, p.z);
}

// A stripe of paint on the ground from a to b.
void Stripe(const VECTOR3& a, const VECTOR3& b, const VECTOR3& up, double width_m) {
    const VECTOR3 side = Unit(Cross(up, b - a)) * (width_m / 2);
    glBegin(GL_QUADS);
    Vertex(a - side);
    Vertex(a + side);
    Vertex(b + side);
    Vertex(b - side);
    glEnd();
}

// A landing pad: a disc with a painted ring and an H along the north.
void DrawPad(const VECTOR3& centre, const GroundMarks& m, const VECTOR3& up) {
    auto at = [&](double north_m, double east_m, double lift_m) {
        return centre + north_m * m.north + east_m * m.east + lift_m * up;
    };
    glColor4fv(kPadSurface);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(at(0, 0, kPadLift_m));
    for (int i = 0; i <= kPadSides; ++i) {
        const double a = 2 * 3.14159265358979323846 * i / kPadSides;
        Vertex(at(kPadRadius_m * std::cos(a), kPadRadius_m * std::sin(a), kPadLift_m));
    }
    glEnd();
    glColor4fv(kPadPaint);
    const double ring = kPadRadius_m - kPaintWidth_m;
    for (int i = 0; i < kPadSides; ++i) {
        const double a0 = 2 * 3.14159265358979323846 * i / kPadSides;
        const double a1 = 2 * 3.14159265358979323846 * (i + 1) / kPadSides;
        Stripe(at(ring * std::cos(a0), ring * std::sin(a0), kPaintLift_m),
               at(ring * std::cos(a1), ring * std::sin(a1), kPaintLift_m), up, kPaintWidth_m);
    }
    const double h = 3.0, w = 2.0;  // half the H's height and width [m]
    Stripe(at(-h, -w, kPaintLift_m), at(h, -w, kPaintLift_m), up, kPaintWidth_m);
    Stripe(at(-h, w, kPaintLift_m), at(h, w, kPaintLift_m), up, kPaintWidth_m);
    Stripe(at(0, -w, kPaintLift_m), at(0, w, kPaintLift_m), up, kPaintWidth_m);
}

// Lines every kGridStep_m along north and east, and the pads over them.
void DrawGroundMarks(const Scene& s) {
    const GroundMarks& m = s.marks;
    const VECTOR3 o = m.gridOrigin + kGridLift_m * s.groundUp;
    glColor4fv(kGridLine);
    for (double d = -kGridHalf_m; d <= kGridHalf_m + 1e-9; d += kGridStep_m) {
        Stripe(o + d * m.east - kGridHalf_m * m.north, o + d * m.east + kGridHalf_m * m.north,
               s.groundUp, kGridLineWidth_m);
        Stripe(o + d * m.north - kGridHalf_m * m.east, o + d * m.north + kGridHalf_m * m.east,
               s.groundUp, kGridLineWidth_m);
    }
    for (const VECTOR3& pad : m.pads) DrawPad(pad, m, s.groundUp);
}

// Every solid triangle pressed onto the ground along its up direction.
void DrawShadows(const Scene& s) {
    glColor4fv(kShadow);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -4.0f);
    glBegin(GL_TRIANGLES);
    for (const Batch& b : s.batches) {
        if (b.diffuse.a < 0.99f) continue;
        for (size_t i = 0; i + 2 < b.positions.size(); i += 3) {
            VECTOR3 p = _V(b.positions[i], b.positions[i + 1], b.positions[i + 2]);
            double above = Dot(p, s.groundUp) + s.groundHeight_m;
            if (above < -0.05) continue;  // under the ground: no shadow
            p = p - (above - kShadowLift_m) * s.groundUp;
            glVertex3d(p.x, p.y, p.z);
        }
    }
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawAll(const Scene& s, const Camera& c) {
    glViewport(0, 0, c.width, c.height);
    glClearColor(kSky[0], kSky[1], kSky[2], kSky[3]);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);  // a face is seen from where its corners run clockwise
    glDepthFunc(GL_LEQUAL);
    LoadProjection(c);
    LoadView(c);
    SetLight();
    // The ground and what lies on it are seen from above whichever way they
    // were wound; the meshes show their front faces only, as the simulator
    // draws them (the inside of a hull from within it is open).
    glDisable(GL_CULL_FACE);
    DrawGround(s);
    DrawGroundMarks(s);
    DrawShadows(s);
    glEnable(GL_CULL_FACE);

    glEnable(GL_LIGHTING);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    for (const Batch& b : s.batches) {
        if (b.diffuse.a >= 0.99f) DrawBatch(b);
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Batch& b : s.batches) {
        if (b.diffuse.a < 0.99f) DrawBatch(b);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glFinish();
}

}  // namespace

bool DrawScene(const Scene& scene, const Camera& camera, Image& image, std::string& error) {
    if (camera.width < 1 || camera.height < 1 || camera.width > kMaxSide_px ||
        camera.height > kMaxSide_px) {
        error =
            "picture size out of range (1 to " + std::to_string(kMaxSide_px) + " pixels a side)";
        return false;
    }
    Context ctx(OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr));
    if (!ctx) {
        error = "cannot create an offscreen OpenGL context (OSMesa)";
        return false;
    }
    Image drawn(camera.width, camera.height);
    if (!OSMesaMakeCurrent(ctx.get(), drawn.rgba.data(), GL_UNSIGNED_BYTE, camera.width,
                           camera.height)) {
        error = "cannot draw into an offscreen buffer of " + std::to_string(camera.width) + "x" +
                std::to_string(camera.height);
        return false;
    }
    DrawAll(scene, camera);
    // OSMesa's buffer has its first row at the bottom.
    image = Image(camera.width, camera.height);
    const size_t row = static_cast<size_t>(camera.width) * 4;
    for (int y = 0; y < camera.height; ++y) {
        std::copy_n(&drawn.rgba[static_cast<size_t>(camera.height - 1 - y) * row], row,
                    &image.rgba[static_cast<size_t>(y) * row]);
    }
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;  // opaque
    return true;
}

}  // namespace simhost::render
