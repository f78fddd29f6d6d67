// The reader walks the text line by line; every line it needs is checked for
// its number of fields, so a truncated or mistyped file stops at the line at
// fault instead of yielding a mesh with holes.
#include "visual/MeshFile.h"

#include <strings.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/Numbers.h"
#include "core/TextUtil.h"
#include "platform/FileRead.h"

namespace host::visual {
namespace {

using Line = NumberedLine;

// The views point into s, so s must outlive them. Runs of blanks and tabs count as one separator
// and no field is ever empty; a blank line gives an empty list, so callers that take element 0
// rely on the line holding a word.
std::vector<std::string_view> Fields(const std::string& s) {
    std::vector<std::string_view> out;
    size_t pos = 0;
    while (true) {
        size_t b = s.find_first_not_of(" \t", pos);
        if (b == std::string::npos) break;
        size_t e = s.find_first_of(" \t", b);
        if (e == std::string::npos) e = s.size();
        out.emplace_back(s.data() + b, e - b);
        pos = e;
    }
    return out;
}

// A whole word as a finite number of a size a mesh can mean (the host's one reader).
bool ToDouble(std::string_view f, double& out) {
    return ReadNumber(f, out);
}

// Succeeds only when the whole word is a number that fits a long: "12a" leaves end at the "a" and
// fails. The copy gives strtol the terminating zero a view lacks, and errno is cleared first
// because strtol sets it on overflow but never resets it. out is written even on failure.
bool ToLong(std::string_view f, long& out, int base = 10) {
    std::string s(f);
    char* end = nullptr;
    errno = 0;
    out = std::strtol(s.c_str(), &end, base);
    return end && *end == '\0' && errno == 0 && !s.empty();
}

// The length test makes this a match of the whole word, so "GEOMX" is not GEOM, and it keeps the
// comparison inside a view that has no terminating zero. Case is ignored.
bool KeyIs(std::string_view field, const char* key) {
    return field.size() == std::strlen(key) && ::strncasecmp(field.data(), key, field.size()) == 0;
}

// The mesh's lines without their comments: the distribution's meshes end lines
// with "; ..." or "// ..." notes (a material's name after its index, a group's
// name after GEOM).
std::vector<Line> MeshLines(std::string_view text) {
    std::vector<Line> lines = SplitCommentedLines(text);
    std::vector<Line> out;
    out.reserve(lines.size());
    for (Line& l : lines) {
        // The cut applies to every line, names and labels included. A line that held only such a
        // note is dropped; the others keep their number, so messages still point at the line in
        // the file.
        if (size_t c = l.text.find("//"); c != std::string::npos) {
            l.text = std::string(Trim(std::string_view(l.text).substr(0, c)));
            if (l.text.empty()) continue;
        }
        out.push_back(std::move(l));
    }
    return out;
}

// A cursor, next_, moves forward over lines_, which does not change after construction, so
// pointers from Peek and views from Fields stay valid while a line is handled. file_ is only a
// view: the file name must outlive the reader.
class Reader {
  public:
    Reader(std::string_view text, std::string_view file) : lines_(MeshLines(text)), file_(file) {}

    bool Read(Mesh& mesh, std::string& error) {
        // The sections are read in file order, each starting where the last one left next_. The
        // short circuit stops at the first failure and keeps its message.
        if (!Header(mesh, error) || !Groups(mesh, error) || !Materials(mesh, error) ||
            !Textures(mesh, error))
            return false;
        if (next_ < lines_.size())
            return Fail(lines_[next_], "unexpected text after the mesh", error);
        // The simulator draws a group whose material or texture index lies past
        // its list with the default (its own meshes have such groups).
        for (MeshGroup& g : mesh.groups) {
            // Indices count from 1 and 0 means the default, hence the test with > and not >=: with
            // two materials, 2 stays and 3 becomes 0. This can only run once both lists have been
            // read, since they follow the groups.
            if (g.material > static_cast<int>(mesh.materials.size())) g.material = 0;
            if (g.texture > static_cast<int>(mesh.textures.size())) g.texture = 0;
        }
        return true;
    }

  private:
    std::string Where(int line) const {
        return std::string(file_) + ":" + std::to_string(line) + ": ";
    }
    bool Fail(const Line& l, const std::string& what, std::string& error) const {
        error = Where(l.number) + what;
        return false;
    }
    bool FailEnd(const std::string& what, std::string& error) const {
        error = Where(lines_.empty() ? 1 : lines_.back().number) + "the file ends " + what;
        return false;
    }
    const Line* Peek() const { return next_ < lines_.size() ? &lines_[next_] : nullptr; }

    // "MSHX1", then the mesh-wide flag lines before GROUPS.
    bool Header(Mesh& mesh, std::string& error) {
        const Line* l = Peek();
        if (!l) return FailEnd("before MSHX1", error);
        if (l->text != "MSHX1")
            return Fail(*l, "not a text mesh (first line must be MSHX1)", error);
        ++next_;
        // The GROUPS line is left for Count to consume. If the text ends here, the loop stops too
        // and Count reports the end of the file.
        while ((l = Peek()) && !IsGroupsLine(l->text)) {
            if (!KeyIs(l->text, "STATICMESH"))
                return Fail(*l, "expected GROUPS and a count", error);
            mesh.staticMesh = true;  // the simulator never moves its groups
            ++next_;
        }
        return true;
    }

    // "GROUPS n", or the count run into the word ("GROUPS1"), as some of the
    // simulator's own meshes have it.
    static bool IsGroupsLine(const std::string& text) {
        const std::string_view first = Fields(text)[0];
        if (KeyIs(first, "GROUPS")) return true;
        // Only digits may follow the word: "GROUPS12" passes, "GROUPS-1" and "GROUPSX" do not.
        if (first.size() <= 6 || !KeyIs(first.substr(0, 6), "GROUPS")) return false;
        return first.substr(6).find_first_not_of("0123456789") == std::string_view::npos;
    }

    // "KEY n" with a count of at least 0.
    bool Count(const char* key, long& n, std::string& error) {
        const Line* l = Peek();
        if (!l) return FailEnd(std::string("before ") + key, error);
        auto f = Fields(l->text);
        // For "GROUPS12" the count is read from the seventh character on. A bare "GROUPS" leaves
        // an empty rest, which ToLong refuses, so it falls through to the check below and is
        // reported there.
        if (f.size() == 1 && std::string_view(key) == "GROUPS" && IsGroupsLine(l->text) &&
            ToLong(f[0].substr(6), n)) {
            ++next_;
            return true;
        }
        if (f.size() != 2 || !KeyIs(f[0], key) || !ToLong(f[1], n) || n < 0)
            return Fail(*l, std::string("expected ") + key + " and a count", error);
        ++next_;
        return true;
    }

    bool Groups(Mesh& mesh, std::string& error) {
        long n = 0;
        if (!Count("GROUPS", n, error)) return false;
        // These two live outside the loop so that they carry over: after MATERIAL 2 in group 0, a
        // group 1 without the tag also gets 2. The other tags go into the fresh group or noNormal
        // and are forgotten with it.
        int material = 0, texture = 0;  // a group without the tag keeps the previous one's
        for (long g = 0; g < n; ++g) {
            MeshGroup group;
            bool noNormal = false;
            while (true) {
                const Line* l = Peek();
                if (!l) return FailEnd("inside group " + std::to_string(g), error);
                auto f = Fields(l->text);
                ++next_;
                // GEOM closes the tags of a group, so a tag standing after its triangles belongs
                // to the next group. The carried indices are copied only here, once all of the
                // group's tags have been seen.
                if (KeyIs(f[0], "GEOM")) {
                    group.material = material;
                    group.texture = texture;
                    if (!Geometry(*l, f, group, noNormal, error)) return false;
                    break;
                }
                if (!Tag(*l, f, group, material, texture, noNormal, error)) return false;
            }
            mesh.groups.push_back(std::move(group));
        }
        return true;
    }

    bool Tag(const Line& l, const std::vector<std::string_view>& f, MeshGroup& group, int& material,
             int& texture, bool& noNormal, std::string& error) {
        long value = 0;
        if (KeyIs(f[0], "LABEL")) {
            // The label is cut from the whole line and not from its fields, so blanks inside it
            // survive: "LABEL Left wing" drops six characters and gives "Left wing". LABEL alone
            // gives an empty label.
            group.label = l.text.size() > 6 ? l.text.substr(6) : std::string();
        } else if (KeyIs(f[0], "MATERIAL") || KeyIs(f[0], "TEXTURE")) {
            if (f.size() != 2 || !ToLong(f[1], value) || value < 0)
                return Fail(l, std::string(f[0]) + " needs an index of 0 or more", error);
            (KeyIs(f[0], "MATERIAL") ? material : texture) = static_cast<int>(value);
        } else if (KeyIs(f[0], "FLAG")) {
            // Base 16 is used with or without a prefix: "10" and "0x10" both give 16.
            if (f.size() != 2 || !ToLong(f[1], value, 16))
                return Fail(l, "FLAG needs a hexadecimal value", error);
            group.flags = static_cast<unsigned>(value);
        } else if (KeyIs(f[0], "NONORMAL")) {
            noNormal = true;
        } else if (KeyIs(f[0], "STATIC")) {
            group.staticGroup = true;
        } else if (KeyIs(f[0], "ZBIAS")) {
            if (f.size() != 2 || !ToLong(f[1], value))
                return Fail(l, "ZBIAS needs a whole number", error);
            group.zBias = static_cast<int>(value);
        } else if (KeyIs(f[0], "TEXWRAP")) {
            // The letters are stored as written, in either case; a later user of texWrap must
            // accept both.
            if (f.size() != 2 || f[1].find_first_not_of("UVuv") != std::string_view::npos)
                return Fail(l, "TEXWRAP needs U, V or UV", error);
            group.texWrap = std::string(f[1]);
        } else {
            return Fail(l, "unknown group tag " + std::string(f[0]), error);
        }
        return true;
    }

    bool Geometry(const Line& geomLine, const std::vector<std::string_view>& f, MeshGroup& group,
                  bool noNormalTag, std::string& error) {
        // Normals are computed for the whole group or not at all. The tag asks for it, and so does
        // a single vertex of three numbers, in which case normals read from the other vertices are
        // replaced too.
        bool computeNormals = noNormalTag;
        long nv = 0, nt = 0;
        if (f.size() != 3 || !ToLong(f[1], nv) || !ToLong(f[2], nt) || nv < 0 || nt < 0)
            return Fail(geomLine, "GEOM needs a vertex count and a triangle count", error);
        for (long i = 0; i < nv; ++i) {
            const Line* l = Peek();
            if (!l) return FailEnd("inside the vertices of a group", error);
            auto v = Fields(l->text);
            // Zero filling supplies what a short line leaves out: a vertex of six numbers gets u
            // and v of 0.
            double d[8] = {};
            // A NONORMAL group's vertices carry no normal: x y z [u v].
            const bool shapeOk = noNormalTag ? (v.size() == 3 || v.size() == 5)
                                             : (v.size() == 3 || v.size() == 6 || v.size() == 8);
            if (!shapeOk)
                return Fail(*l,
                            noNormalTag
                                ? "a vertex of a NONORMAL group has 3 or 5 numbers (x y z [u v])"
                                : "a vertex has 3, 6 or 8 numbers (x y z [nx ny nz [u v]])",
                            error);
            for (size_t k = 0; k < v.size(); ++k) {
                if (!ToDouble(v[k], d[k]))
                    return Fail(*l, "not a number: " + std::string(v[k]), error);
            }
            if (v.size() == 3) computeNormals = true;
            // With five numbers the fourth and fifth are u and v; the general case below would
            // store them as part of the normal.
            if (v.size() == 5) {
                group.vertices.push_back({d[0], d[1], d[2], 0, 0, 0, d[3], d[4]});
            } else {
                group.vertices.push_back({d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]});
            }
            ++next_;
        }
        for (long i = 0; i < nt; ++i) {
            const Line* l = Peek();
            if (!l) return FailEnd("inside the triangles of a group", error);
            auto t = Fields(l->text);
            if (t.size() != 3) return Fail(*l, "a triangle has three vertex indices", error);
            for (auto idx : t) {
                long k = 0;
                // Indices count from 0 within this group: with 8 vertices, 7 is the last one
                // accepted. ComputeNormals indexes the vertices without a check and depends on
                // this one.
                if (!ToLong(idx, k) || k < 0 || k >= nv)
                    return Fail(*l,
                                "vertex index " + std::string(idx) + " is not in 0.." +
                                    std::to_string(nv - 1),
                                error);
                group.triangles.push_back(static_cast<unsigned>(k));
            }
            ++next_;
        }
        // This has to wait for the triangles, as the normals come from the faces.
        if (computeNormals) ComputeNormals(group);
        return true;
    }

    // Each vertex gets the mean of the normals of the faces it belongs to.
    static void ComputeNormals(MeshGroup& g) {
        // The normals serve as running sums below, so values read from the file must be cleared
        // first.
        for (MeshVertex& v : g.vertices) v.nx = v.ny = v.nz = 0;
        for (size_t t = 0; t + 2 < g.triangles.size(); t += 3) {
            MeshVertex& a = g.vertices[g.triangles[t]];
            MeshVertex& b = g.vertices[g.triangles[t + 1]];
            MeshVertex& c = g.vertices[g.triangles[t + 2]];
            double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            double wx = c.x - a.x, wy = c.y - a.y, wz = c.z - a.z;
            // The cross product of two edges, left at its own length, so a large face weighs more
            // than a small one. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1); the opposite
            // corner order turns the sign round.
            double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
            for (MeshVertex* v : {&a, &b, &c}) v->nx += nx, v->ny += ny, v->nz += nz;
        }
        for (MeshVertex& v : g.vertices) {
            double len = std::sqrt(v.nx * v.nx + v.ny * v.ny + v.nz * v.nz);
            // A vertex in no triangle, or one whose faces cancel out, has length 0 and keeps a
            // zero normal instead of being divided by zero.
            if (len > 0) v.nx /= len, v.ny /= len, v.nz /= len;
        }
    }

    // Consumes one line. power is null for colours that take exactly four numbers; when it is
    // given, a fifth number is allowed, and without one *power keeps the value it had.
    bool Colour(float* rgba, float* power, std::string& error) {
        const Line* l = Peek();
        if (!l) return FailEnd("inside a material", error);
        auto f = Fields(l->text);
        size_t most = power ? 5 : 4;
        if (f.size() < 4 || f.size() > most)
            return Fail(*l,
                        power ? "a specular colour has 4 or 5 numbers" : "a colour has 4 numbers",
                        error);
        for (size_t k = 0; k < f.size(); ++k) {
            double d = 0;
            if (!ToDouble(f[k], d)) return Fail(*l, "not a number: " + std::string(f[k]), error);
            if (k < 4)
                rgba[k] = static_cast<float>(d);
            else
                *power = static_cast<float>(d);
        }
        ++next_;
        return true;
    }

    bool Materials(Mesh& mesh, std::string& error) {
        const Line* l = Peek();
        // Nothing is consumed when the keyword is absent, so Textures sees the same line next, and
        // Read reports it if it is not TEXTURES either.
        if (!l || !KeyIs(Fields(l->text)[0], "MATERIALS")) return true;  // optional
        long n = 0;
        if (!Count("MATERIALS", n, error)) return false;
        for (long i = 0; i < n; ++i) {
            const Line* name = Peek();
            if (!name) return FailEnd("inside the material names", error);
            MeshMaterial m;
            // The whole line is the name, blanks included.
            m.name = name->text;
            mesh.materials.push_back(m);
            ++next_;
        }
        // The second pass fills the entries made by the first, by position: the third MATERIAL
        // block belongs to the third name listed, and the name on its own line is not compared.
        for (long i = 0; i < n; ++i) {
            const Line* head = Peek();
            if (!head) return FailEnd("before material " + std::to_string(i + 1), error);
            auto f = Fields(head->text);
            if (!KeyIs(f[0], "MATERIAL")) return Fail(*head, "expected MATERIAL and a name", error);
            ++next_;
            // The reference stays valid because the list no longer grows in this pass.
            MeshMaterial& m = mesh.materials[static_cast<size_t>(i)];
            // The order of these calls is the order of the lines in the file, as each call takes
            // the next one.
            if (!Colour(m.diffuse, nullptr, error) || !Colour(m.ambient, nullptr, error) ||
                !Colour(m.specular, &m.power, error) || !Colour(m.emissive, nullptr, error))
                return false;
        }
        return true;
    }

    bool Textures(Mesh& mesh, std::string& error) {
        const Line* l = Peek();
        if (!l || !KeyIs(Fields(l->text)[0], "TEXTURES")) return true;  // optional
        long n = 0;
        if (!Count("TEXTURES", n, error)) return false;
        for (long i = 0; i < n; ++i) {
            const Line* t = Peek();
            if (!t) return FailEnd("inside the texture list", error);
            // A file name may be followed by one flag letter (how it is loaded).
            auto f = Fields(t->text);
            char flag = 0;
            std::string name = t->text;
            // "Wing.dds D" gives the name "Wing.dds" and the flag D. In "Left wing.dds" the second
            // word is longer than one letter, so the whole line remains the name. The cast is
            // needed because isalpha is undefined for negative characters.
            if (f.size() == 2 && f[1].size() == 1 &&
                std::isalpha(static_cast<unsigned char>(f[1][0]))) {
                flag = f[1][0];
                name = std::string(f[0]);
            }
            mesh.textures.push_back(name);
            // Pushed together with the name so that both lists share one index; 0 stands for no
            // flag.
            mesh.textureFlags.push_back(flag);
            ++next_;
        }
        return true;
    }

    std::vector<Line> lines_;
    std::string_view file_;
    size_t next_ = 0;
};

}  // namespace

bool ParseMesh(std::string_view text, std::string_view fileName, Mesh& out, std::string& error) {
    // Parsing goes into a local mesh, so a failure leaves out as the caller had it.
    Mesh mesh;
    if (!Reader(text, fileName).Read(mesh, error)) return false;
    // The text carries no mesh name, so the one the caller set in out beforehand is carried over
    // before out is replaced.
    mesh.name = out.name;
    out = std::move(mesh);
    return true;
}

bool ReadMeshFile(std::string_view simPath, Mesh& out, std::string& error) {
    std::string path(simPath);
    std::string text, why;
    switch (platform::ReadSimTextFile(path, text, why)) {
        case platform::ReadResult::Read:
            break;
        case platform::ReadResult::Missing:
            error = path + ": cannot open the mesh file";
            return false;
        case platform::ReadResult::Refused:
            error = path + ": " + why;
            return false;
    }
    // From here on messages carry file and line; the failures above have only the path, as no line
    // was read.
    return ParseMesh(text, path, out, error);
}

}  // namespace host::visual
