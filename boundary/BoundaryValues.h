// What the values passed at the module's boundary are, for the recorder (Linux,
// the project's headers) and the test host (Windows, the simulator's own
// headers) alike: the fields of the API's records, in one order, and the role
// of each parameter type (a number, a text, a handle, a value read or written
// through a pointer or reference, a function handed to the host). Only names
// both sets of headers share are used.
//
// An operation Op walks a record through its fields: Op::Num for numbers,
// enums and truth values; Op::Handle for handles and other pointers that are
// passed along but never read through; Op::Deref for a pointer to one value;
// Op::Array for a pointer to count values.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "Orbitersdk.h"
#include "RecordFormat.h"

namespace boundary {

template <class Op>
void Fields(Op& op, VECTOR3& v) {
    op.Num(v.x);
    op.Num(v.y);
    op.Num(v.z);
}

template <class Op>
void Fields(Op& op, MATRIX3& m) {
    for (double& d : m.data) op.Num(d);
}

template <class Op>
void Fields(Op& op, VESSELSTATUS& s) {
    Fields(op, s.rpos);
    Fields(op, s.rvel);
    Fields(op, s.vrot);
    Fields(op, s.arot);
    op.Num(s.fuel);
    op.Num(s.eng_main);
    op.Num(s.eng_hovr);
    op.Handle(s.rbody);
    op.Handle(s.base);
    op.Num(s.port);
    op.Num(s.status);
    for (VECTOR3& v : s.vdata) Fields(op, v);
    for (double& d : s.fdata) op.Num(d);
    for (auto& f : s.flag) op.Num(f);
}

// The lists a VESSELSTATUS2 may point to, each entry as its fields.
template <class Op, class Entry>
void StatusListEntry(Op& op, Entry& e) {
    op.Num(e.idx);
    if constexpr (requires { e.level; }) op.Num(e.level);
    if constexpr (requires { e.ridx; }) op.Num(e.ridx);
    if constexpr (requires { e.rvessel; }) op.Handle(e.rvessel);
}

template <class Op>
void Fields(Op& op, VESSELSTATUS2& s) {
    op.Num(s.version);
    op.Num(s.flag);
    op.Handle(s.rbody);
    op.Handle(s.base);
    op.Num(s.port);
    op.Num(s.status);
    Fields(op, s.rpos);
    Fields(op, s.rvel);
    Fields(op, s.vrot);
    Fields(op, s.arot);
    op.Num(s.surf_lng);
    op.Num(s.surf_lat);
    op.Num(s.surf_hdg);
    op.Num(s.nfuel);
    op.Array(s.fuel, s.nfuel, [&](auto& e) { StatusListEntry(op, e); });
    op.Num(s.nthruster);
    op.Array(s.thruster, s.nthruster, [&](auto& e) { StatusListEntry(op, e); });
    op.Num(s.ndockinfo);
    op.Array(s.dockinfo, s.ndockinfo, [&](auto& e) { StatusListEntry(op, e); });
    op.Num(s.xpdr);
}

template <class Op>
void Fields(Op& op, BEACONLIGHTSPEC& b) {
    op.Num(b.shape);
    op.Deref(b.pos);
    op.Deref(b.col);
    op.Num(b.size);
    op.Num(b.falloff);
    op.Num(b.period);
    op.Num(b.duration);
    op.Num(b.tofs);
    op.Num(b.active);
}

template <class Op>
void Fields(Op& op, HUDPAINTSPEC& h) {
    op.Num(h.W);
    op.Num(h.H);
    op.Num(h.CX);
    op.Num(h.CY);
    op.Num(h.Scale);
    op.Num(h.Markersize);
}

template <class Op>
void Fields(Op& op, VCHUDSPEC& h) {
    op.Num(h.nmesh);
    op.Num(h.ngroup);
    Fields(op, h.hudcnt);
    op.Num(h.size);
}

template <class Op>
void Fields(Op& op, VCMFDSPEC& m) {
    op.Num(m.nmesh);
    op.Num(m.ngroup);
}

// A group transform for one visual: the union's member that its kind names.
template <class Op>
void Fields(Op& op, MESHGROUP_TRANSFORM& t) {
    int kind = static_cast<int>(t.transform);
    op.Num(kind);
    op.Num(t.nmesh);
    op.Num(t.ngrp);
    if (t.transform == MESHGROUP_TRANSFORM::ROTATE) {
        Fields(op, t.P.rotparam.ref);
        Fields(op, t.P.rotparam.axis);
        op.Num(t.P.rotparam.angle);
    } else if (t.transform == MESHGROUP_TRANSFORM::TRANSLATE) {
        Fields(op, t.P.transparam.shift);
    } else {
        Fields(op, t.P.scaleparam.scale);
    }
}

// An animation's transform record: its kind (asked through its own virtual
// Type(), as the host asks it), the groups it moves, and its kind's values
// (the module makes rotations and translations only).
template <class Op>
void Fields(Op& op, MGROUP_TRANSFORM& t) {
    const MGROUP_TRANSFORM::TYPE type = t.Type();
    int kind = static_cast<int>(type);
    op.Num(kind);
    op.Num(t.mesh);
    op.Num(t.ngrp);
    op.Array(t.grp, t.ngrp, [&](auto& g) { op.Num(g); });
    if (type == MGROUP_TRANSFORM::ROTATE) {
        auto& r = static_cast<MGROUP_ROTATE&>(t);
        Fields(op, r.ref);
        Fields(op, r.axis);
        op.Num(r.angle);
    } else if (type == MGROUP_TRANSFORM::TRANSLATE) {
        Fields(op, static_cast<MGROUP_TRANSLATE&>(t).shift);
    }
}

// An operation that does nothing, to ask whether a type has a field list.
struct NoOp {
    template <class T>
    void Num(T&) {}
    template <class T>
    void Handle(T&) {}
    template <class T>
    void Deref(T*&) {}
    template <class T, class N, class F>
    void Array(T*&, N, F&&) {}
};

template <class T>
concept Described = requires(T& t, NoOp& op) {
    Fields(op, t);
};

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// A value of a type the record holds by its contents.
template <class T>
concept Valued = Number<T> || Described<T>;

template <class T>
using Bare = std::remove_cv_t<std::remove_reference_t<T>>;

template <class P>
constexpr bool kIsText = std::is_pointer_v<Bare<P>>&&
    std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Bare<P>>>, char>;

// What a parameter of declared type P carries.
enum class Role {
    Scalar,    // a number, enum or truth value, by value
    Text,      // a text the receiver reads
    Handle,    // a handle or object pointer, passed along
    Function,  // a function the receiver may call later
    In,        // a value read through a constant reference or pointer, or a record by value
    Out,       // a value the receiver writes through a reference or pointer
    OutText,   // a text pointer the receiver sets (char*&)
};

template <class P>
constexpr Role RoleOf() {
    using T = std::remove_reference_t<P>;
    if constexpr (std::is_lvalue_reference_v<P>) {
        if constexpr (std::is_same_v<T, char*>) {
            return Role::OutText;
        } else if constexpr (std::is_const_v<T>) {
            return Role::In;
        } else {
            return Role::Out;
        }
    } else if constexpr (std::is_pointer_v<T>) {
        using E = std::remove_pointer_t<T>;
        if constexpr (std::is_function_v<E>) {
            return Role::Function;
        } else if constexpr (std::is_same_v<std::remove_cv_t<E>, char>) {
            return Role::Text;
        } else if constexpr (Valued<std::remove_cv_t<E>>) {
            return std::is_const_v<E> ? Role::In : Role::Out;
        } else {
            return Role::Handle;
        }
    } else if constexpr (Number<T>) {
        return Role::Scalar;
    } else {
        static_assert(Described<std::remove_cv_t<T>>,
                      "a record passed by value needs a field list");
        return Role::In;
    }
}

// One letter for a parameter type in a call's name (see RecordFormat.h).
template <class P>
constexpr char KindOf() {
    using T = Bare<P>;
    if constexpr (kIsText<T> || kIsText<P>) {
        return 's';
    } else if constexpr (std::is_same_v<T, double>) {
        return 'd';
    } else if constexpr (std::is_same_v<T, float>) {
        return 'f';
    } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
        return std::is_lvalue_reference_v<P> ? 'p' : 'i';
    } else {
        return 'p';
    }
}

template <class... P>
struct Kinds {
    static constexpr char text[sizeof...(P) + 1] = {KindOf<P>()..., '\0'};
};

// A declared type spelled as a name, for declarators of function-pointer types.
template <class T>
using Id = T;

// A handle or pointer value as the record keeps it.
template <class T>
uint64_t HandleValue(T* p) {
    return static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
}

// Writes the values a Fields walk meets.
class Writer {
  public:
    // handles: how a handle's value is written (as it is, by default).
    explicit Writer(LineWriter& w, uint64_t (*handles)(uint64_t) = nullptr)
        : w_(w), handles_(handles) {}

    template <class T>
    void Num(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            w_.Bool(v);
        } else if constexpr (std::is_same_v<T, double>) {
            w_.Double(v);
        } else if constexpr (std::is_same_v<T, float>) {
            w_.Float(v);
        } else if constexpr (std::is_enum_v<T>) {
            w_.Int(static_cast<int64_t>(v));
        } else if constexpr (std::is_signed_v<T>) {
            w_.Int(static_cast<int64_t>(v));
        } else {
            w_.UInt(static_cast<uint64_t>(v));
        }
    }
    template <class T>
    void Handle(T* const& p) {
        const uint64_t v = HandleValue(p);
        w_.Handle(handles_ ? handles_(v) : v);
    }
    template <class T>
    void Value(const T& v) {
        if constexpr (Number<T>) {
            Num(v);
        } else {
            Fields(*this, const_cast<T&>(v));
        }
    }
    template <class T>
    void Deref(T* const& p) {
        if (!p) {
            w_.Null();
            return;
        }
        w_.Present();
        Value(*p);
    }
    template <class T, class N, class F>
    void Array(T* const& p, N count, F&& each) {
        if (!p) {
            w_.Null();
            return;
        }
        w_.Present();
        for (N i = 0; i < count; ++i) each(p[i]);
    }

  private:
    LineWriter& w_;
    uint64_t (*handles_)(uint64_t);
};

}  // namespace boundary
