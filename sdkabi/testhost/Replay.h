// The test host's replay of a boundary record (boundary/RecordFormat.h): the
// module, in its form for the simulator, is driven by the calls into it that
// the record holds, and every call it makes is compared with the record's
// next one, name by name and value by value; the host's answers (results and
// what it wrote) come from the record.
//
// Values the module hands over are compared: numbers exactly, as the bits of
// the doubles they are (both forms use SSE2 doubles), except inside a call
// through a function the module handed the host and the calls made from
// there: the airfoil coefficients take the sine of the angle of attack, which
// the two C libraries may round differently in the last bit, so there numbers
// agree to 9 significant digits, as the Windows form's event logs do. Handles
// and pointers are compared as a one-to-one map between the record's values
// and this run's. Values the host hands over are made from the record: its
// handles become this run's tokens (the record's own small values, or values
// above 0x80000000 where nothing of the module's can lie), its texts buffers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "BoundaryValues.h"
#include "RecordFormat.h"

namespace replay {

using boundary::Bare;
using boundary::Fields;
using boundary::LineReader;
using boundary::Role;
using boundary::RoleOf;
using boundary::Token;

// The record and the run's own log (the same format, this run's values).
bool OpenRecord(const char* recordPath, const char* logPath);
// The next line, or null at the end; Take moves past it.
const char* PeekLine();
const char* TakeLine();
int LineNumber();  // of the line taken last
void Log(const char* line);

// A difference between the module and the record: reported with the line, and
// the run ends with status 1.
[[noreturn]] void Fail(const char* format, ...);

// Handles.
void CheckHandle(uint64_t recorded, uint64_t live, const char* what);
uint64_t LiveHandle(uint64_t recorded);

// The count of values compared exactly and to 9 digits, and of the latter
// that did not agree bit for bit.
struct Tally {
    long differences = 0;  // calls whose declarations differ in their result
    long calls = 0;
    long exact = 0;
    long nineDigits = 0;
    long nineDigitsNotExact = 0;
};
Tally& Counts();
bool Tolerant();
void EnterTolerant();
void LeaveTolerant();
bool NumbersAgree(double recorded, double live, bool tolerant);

// A text buffer the host hands the module, kept for the run by the record's handle.
char* HostText(uint64_t recorded, const char* text, bool writable);
// After the outermost call into the module: the "~" lines against the buffers.
void CheckHostTexts();

// Compares the values the module produced with the record's tokens.
class Checker {
  public:
    Checker(LineReader& r, boundary::LineWriter& log) : r_(r), log_(log) {}

    Token Next(char kind, const char* what) {
        Token t = r_.Next();
        if (t.kind != kind)
            Fail("%s: the record has '%c' where the module gives '%c'", what, t.kind ? t.kind : '-',
                 kind);
        return t;
    }

    template <class T>
    void Num(const T& v) {
        boundary::Writer(log_).Num(v);
        if constexpr (std::is_same_v<T, bool>) {
            const Token t = Next('b', "a truth value");
            if ((t.text[0] == '1') != v)
                Fail("truth value: record %c, module %d", t.text[0], v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, double>) {
            const Token t = Next('d', "a double");
            CheckDouble(boundary::BitsDouble(boundary::HexValue(t)), v);
        } else if constexpr (std::is_same_v<T, float>) {
            const Token t = Next('f', "a float");
            CheckDouble(boundary::BitsFloat(static_cast<uint32_t>(boundary::HexValue(t))), v);
        } else {
            const Token t = Next('i', "an integer");
            const int64_t recorded = boundary::IntValue(t);
            int64_t live;
            if constexpr (std::is_enum_v<T> || std::is_signed_v<T>) {
                live = static_cast<int64_t>(v);
            } else {
                live = static_cast<int64_t>(static_cast<uint64_t>(v));
            }
            ++Counts().exact;
            if (recorded != live)
                Fail("integer: record %lld, module %lld", static_cast<long long>(recorded),
                     static_cast<long long>(live));
        }
    }
    template <class T>
    void Handle(T* const& p) {
        log_.Handle(boundary::HandleValue(p));
        const Token t = Next('h', "a handle");
        CheckHandle(boundary::HexValue(t), boundary::HandleValue(p), "handle");
    }
    template <class T>
    void Value(const T& v) {
        if constexpr (boundary::Number<T>) {
            Num(v);
        } else {
            Fields(*this, const_cast<T&>(v));
        }
    }
    template <class T>
    void Deref(T* const& p) {
        const Token t = r_.Next();
        if (t.kind != 'n' && t.kind != '*') Fail("a pointer: the record has '%c'", t.kind);
        if ((t.kind == 'n') != (p == nullptr))
            Fail("a pointer: the record's is %s, the module's %s", t.kind == 'n' ? "null" : "set",
                 p ? "set" : "null");
        if (!p) {
            log_.Null();
            return;
        }
        log_.Present();
        Value(*p);
    }
    template <class T, class N, class F>
    void Array(T* const& p, N count, F&& each) {
        const Token t = r_.Next();
        if ((t.kind == 'n') != (p == nullptr)) Fail("a list: null in one of record and module");
        if (!p) {
            log_.Null();
            return;
        }
        log_.Present();
        for (N i = 0; i < count; ++i) each(p[i]);
    }
    void Text(const char* s) {
        log_.Text(s);
        const Token t = r_.Next();
        if (t.kind == '!') {
            if (s) Fail("text: the record's is null, the module's \"%s\"", s);
            return;
        }
        if (t.kind != 's') Fail("text: the record has '%c'", t.kind);
        std::vector<char> text;
        boundary::TextValue(t, text);
        ++Counts().exact;
        if (!s || std::strcmp(text.data(), s) != 0)
            Fail("text: record \"%s\", module \"%s\"", text.data(), s ? s : "(null)");
    }
    void Bytes(const void* data, size_t n) {
        log_.Bytes(data, n);
        const Token t = Next('x', "bytes");
        std::vector<unsigned char> bytes;
        boundary::BytesValue(t, bytes);
        ++Counts().exact;
        if (bytes.size() != n || std::memcmp(bytes.data(), data, n) != 0) Fail("bytes differ");
    }

  private:
    void CheckDouble(double recorded, double live) {
        const bool tolerant = Tolerant();
        ++(tolerant ? Counts().nineDigits : Counts().exact);
        if (tolerant && boundary::DoubleBits(recorded) != boundary::DoubleBits(live))
            ++Counts().nineDigitsNotExact;
        if (!NumbersAgree(recorded, live, tolerant))
            Fail("number: record %.17g, module %.17g%s", recorded, live,
                 tolerant ? " (to 9 digits)" : "");
    }

    LineReader& r_;
    boundary::LineWriter& log_;
};

// Sets the values the host produces from the record's tokens.
class Filler {
  public:
    Filler(LineReader& r, boundary::LineWriter& log) : r_(r), log_(log) {}

    Token Next(char kind, const char* what) {
        Token t = r_.Next();
        if (t.kind != kind)
            Fail("%s: the record has '%c', '%c' wanted", what, t.kind ? t.kind : '-', kind);
        return t;
    }

    template <class T>
    void Num(T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            v = Next('b', "a truth value").text[0] == '1';
        } else if constexpr (std::is_same_v<T, double>) {
            v = boundary::BitsDouble(boundary::HexValue(Next('d', "a double")));
        } else if constexpr (std::is_same_v<T, float>) {
            v = boundary::BitsFloat(
                static_cast<uint32_t>(boundary::HexValue(Next('f', "a float"))));
        } else {
            v = static_cast<T>(boundary::IntValue(Next('i', "an integer")));
        }
        boundary::Writer(log_).Num(v);
    }
    template <class T>
    void Handle(T*& p) {
        const uint64_t live = LiveHandle(boundary::HexValue(Next('h', "a handle")));
        p = reinterpret_cast<T*>(static_cast<uintptr_t>(live));
        log_.Handle(live);
    }
    template <class T>
    void Handle(T* const& p) {
        Handle(const_cast<T*&>(p));
    }
    template <class T>
    void Value(T& v) {
        if constexpr (boundary::Number<T>) {
            Num(v);
        } else {
            Fields(*this, v);
        }
    }
    template <class T>
    void Deref(T*& p) {
        const Token t = r_.Next();
        if (t.kind == 'n') {
            p = nullptr;
            log_.Null();
            return;
        }
        if (t.kind != '*') Fail("a pointer: the record has '%c'", t.kind);
        using E = std::remove_cv_t<T>;
        if (!p) p = Keep<E>(1);
        log_.Present();
        Value(*const_cast<E*>(p));
    }
    template <class T, class N, class F>
    void Array(T*& p, N count, F&& each) {
        const Token t = r_.Next();
        if (t.kind == 'n') {
            p = nullptr;
            log_.Null();
            return;
        }
        if (!p) p = Keep<std::remove_cv_t<T>>(static_cast<size_t>(count));
        log_.Present();
        for (N i = 0; i < count; ++i) each(p[i]);
    }
    // A text: a buffer of this run, or null.
    std::vector<char> Text(bool& null) {
        std::vector<char> text;
        const Token t = r_.Next();
        null = t.kind == '!';
        if (!null) {
            if (t.kind != 's') Fail("text: the record has '%c'", t.kind);
            boundary::TextValue(t, text);
        }
        log_.Text(null ? nullptr : text.data());
        return text;
    }
    LineReader& Reader() { return r_; }
    boundary::LineWriter& LogLine() { return log_; }

    // Storage for values made from the record, kept for the run.
    template <class E>
    static E* Keep(size_t n) {
        auto* bytes = new unsigned char[sizeof(E) * (n ? n : 1)]();
        return reinterpret_cast<E*>(bytes);
    }

  private:
    LineReader& r_;
    boundary::LineWriter& log_;
};

// A function the module handed the host, callable from a "> fn(...)" line.
using Invoke = void (*)(void* function, class CallIn& call);
void RegisterFunction(uint64_t recorded, void* live, Invoke invoke, bool tolerant);

// One call the module makes (an export of the test host): the record's next
// ":" line must name it and hold what the module passes.
class CallOut {
  public:
    CallOut(const char* name, const char* kinds);

    void Self(const void* self) {
        line_.Handle(boundary::HandleValue(self));
        const Token t = check_.Next('h', "the object called");
        CheckHandle(boundary::HexValue(t), boundary::HandleValue(self), "the object called");
    }

    template <class P>
    void Arg(std::remove_reference_t<P>& a) {
        constexpr Role role = RoleOf<P>();
        if constexpr (role == Role::Scalar) {
            check_.Num(a);
        } else if constexpr (role == Role::Text) {
            check_.Text(a);
        } else if constexpr (role == Role::Handle) {
            check_.Handle(a);
        } else if constexpr (role == Role::Function) {
            Function(a);
        } else if constexpr (role == Role::In) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
                check_.Deref(a);
            } else {
                check_.Value(a);
            }
        }
    }
    template <class P>
    void ArgIn(std::remove_reference_t<P>& a) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
            check_.Deref(a);
        } else {
            check_.Value(a);
        }
    }
    template <class P, class N>
    void ArgArray(std::remove_reference_t<P>& a, N count) {
        if constexpr (boundary::Valued<Bare<std::remove_pointer_t<Bare<P>>>>) {
            check_.Array(a, count, [&](auto& e) { check_.Value(e); });
        } else {
            check_.Array(a, count, [&](auto& e) { check_.Handle(e); });
        }
    }
    template <class P, class A>
    void ArgAs(A& a) {
        check_.Deref(static_cast<P>(a));
    }
    void ArgBytes(const void* a, size_t n) {
        if (!a) {
            const Token t = check_.Next('n', "bytes");
            (void)t;
            return;
        }
        check_.Bytes(a, n);
    }

    // The ":" line is used up; then the calls into the module that the host
    // made before this call returned, up to the "." line.
    void Begin();

    template <class P>
    void Post(std::remove_reference_t<P>& a) {
        constexpr Role role = RoleOf<P>();
        if constexpr (role == Role::Out) {
            if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
                if (a) {
                    auto* p = a;
                    fill_.Deref(p);
                } else {
                    fill_.Next('n', "a pointer the module left null");
                }
            } else {
                fill_.Value(a);
            }
        } else if constexpr (role == Role::OutText) {
            bool null = false;
            std::vector<char> text = fill_.Text(null);
            a = null ? nullptr : HostText(next_++, text.data(), true);
        }
    }
    template <class P, class A>
    void PostAs(A& a) {
        auto p = static_cast<P>(a);
        fill_.Deref(p);
    }
    template <class N>
    void PostBuffer(char* a, N n) {
        bool null = false;
        std::vector<char> text = fill_.Text(null);
        if (a && n > 0 && !null) {
            const size_t size = static_cast<size_t>(n);
            std::strncpy(a, text.data(), size - 1);
            a[size - 1] = '\0';
        }
    }

    template <class R>
    R Result() {
        if (!ResultFollows()) {
            // The project's declaration returns nothing where the SDK's does.
            NoteDifference("a result only the SDK declares");
            End();
            return std::remove_cv_t<R>{};
        }
        if constexpr (boundary::kIsText<R>) {
            const uint64_t id = boundary::HexValue(fill_.Next('h', "a text's handle"));
            bool null = false;
            std::vector<char> text = fill_.Text(null);
            constexpr bool writable = !std::is_const_v<std::remove_pointer_t<Bare<R>>>;
            R r = null ? nullptr : HostText(id, text.data(), writable);
            End();
            return r;
        } else if constexpr (std::is_pointer_v<R> && std::is_pointer_v<std::remove_pointer_t<R>>) {
            const Token id = reader_.Next();
            using E = std::remove_pointer_t<R>;
            R r = nullptr;
            if (id.kind == 'h') {
                const Token inner = reader_.Next();
                if (inner.kind == 'h') {
                    r = PointeeFor<E>(boundary::HexValue(id));
                    *r = reinterpret_cast<E>(
                        static_cast<uintptr_t>(LiveHandle(boundary::HexValue(inner))));
                }
            }
            End();
            return r;
        } else if constexpr (std::is_pointer_v<R>) {
            std::remove_cv_t<R> r = nullptr;
            fill_.Handle(r);
            End();
            return r;
        } else {
            std::remove_cv_t<R> r{};
            fill_.Value(r);
            End();
            return r;
        }
    }
    void End();

  private:
    bool ResultFollows();
    void NoteDifference(const char* what);
    template <class F>
    void Function(F& f);
    template <class E>
    E* PointeeFor(uint64_t id) {
        static std::vector<std::pair<uint64_t, E*>> kept;
        for (auto& k : kept) {
            if (k.first == id) return k.second;
        }
        kept.push_back({id, Filler::Keep<E>(1)});
        return kept.back().second;
    }

    boundary::LineWriter line_;  // this run's line, for the log
    std::vector<char> name_;
    std::vector<char> text_;  // the record's line being read
    LineReader reader_;
    Checker check_;
    Filler fill_;
    bool ended_ = false;
    uint64_t next_ = 0x7f000000;  // texts of char*& results, one per call
};

// One call into the module from a ">" line: its arguments are made from the
// record; after the module returns, the "<" line holds what it must have
// written and returned.
class CallIn {
  public:
    explicit CallIn(const char* line);

    // "NAME(KINDS)" of the call.
    const char* Name() const { return name_.data(); }
    Filler& In() { return fill_; }
    Checker& Out() { return check_; }
    // The object called, as this run's VESSEL*.
    void* Vessel();
    // The first token of a "> fn(...)" line: the function called.
    uint64_t FunctionId();

    void Begin();
    // After the module returned: the "<" line.
    void Returned();
    template <class R>
    void CheckResult(const R& r) {
        if (reader_.Next().kind != '=')
            Fail("the record has no result where the module returns one");
        line_.Word("=");
        if constexpr (boundary::kIsText<R>) {
            check_.Handle(r);
            check_.Text(r);
        } else if constexpr (std::is_pointer_v<R>) {
            check_.Handle(r);
        } else {
            check_.Value(r);
        }
    }
    void End();

  private:
    std::vector<char> text_;
    std::vector<char> name_;
    LineReader reader_;
    boundary::LineWriter line_;
    Checker check_;
    Filler fill_;
    bool outermost_;
};

// An argument of a call into the module, made from the record by the
// declared type P of its parameter.
template <class P>
class Made {
  public:
    using T = std::remove_reference_t<P>;
    static constexpr Role role = RoleOf<P>();

    explicit Made(Filler& f) {
        if constexpr (role == Role::Scalar) {
            f.Num(value_);
        } else if constexpr (role == Role::Text) {
            bool null = false;
            text_ = f.Text(null);
            value_ = null ? nullptr : text_.data();
        } else if constexpr (role == Role::Handle) {
            f.Handle(value_);
        } else if constexpr (role == Role::In) {
            if constexpr (std::is_pointer_v<T>) {
                std::remove_cv_t<std::remove_pointer_t<T>>* p = &store_;
                f.Deref(p);
                value_ = p;
            } else {
                f.Value(store_);
            }
        } else if constexpr (role == Role::Out) {
            if constexpr (std::is_pointer_v<T>) value_ = &store_;
        } else {
            static_assert(role != Role::Function, "the host hands no functions to the module");
        }
    }

    P get() {
        if constexpr (std::is_lvalue_reference_v<P>) {
            return store_;
        } else {
            return value_;
        }
    }

    // What the module wrote through the argument.
    void Check(Checker& c) {
        if constexpr (role == Role::Out) {
            if constexpr (std::is_pointer_v<T>) {
                c.Deref(value_);
            } else {
                c.Value(store_);
            }
        }
    }

  private:
    // What a pointer or reference argument points to: the value the record
    // gives or the module writes.
    static constexpr bool kPointsToValue =
        std::is_pointer_v<T> && boundary::Valued<Bare<std::remove_pointer_t<T>>>;
    using Pointee = std::conditional_t<kPointsToValue, Bare<std::remove_pointer_t<T>>, char>;
    using Stored = std::conditional_t<std::is_lvalue_reference_v<P>, Bare<P>, Pointee>;
    std::conditional_t<std::is_lvalue_reference_v<P>, char, std::remove_cv_t<T>> value_{};
    Stored store_{};
    std::vector<char> text_;
};

// An argument the host fills through a reference or pointer the declaration
// does not mark constant (a point it hands the module).
template <class P>
class MadeIn {
  public:
    explicit MadeIn(Filler& f) {
        if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
            auto* p = &store_;
            f.Deref(p);
            null_ = p == nullptr;
        } else {
            f.Value(store_);
        }
    }
    P get() {
        if constexpr (std::is_pointer_v<std::remove_reference_t<P>>) {
            return null_ ? nullptr : &store_;
        } else {
            return store_;
        }
    }
    void Check(Checker&) {}

  private:
    using Stored = std::conditional_t<std::is_pointer_v<std::remove_reference_t<P>>,
                                      Bare<std::remove_pointer_t<Bare<P>>>, Bare<P>>;
    Stored store_{};
    bool null_ = false;
};

// A byte table handed to the module (a key state).
class MadeBytes {
  public:
    MadeBytes(Filler& f, size_t n) : bytes_(n) {
        const Token t = f.Reader().Next();
        if (t.kind == 'n') {
            null_ = true;
            f.LogLine().Null();
            return;
        }
        if (t.kind != 'x') Fail("bytes: the record has '%c'", t.kind);
        std::vector<unsigned char> b;
        boundary::BytesValue(t, b);
        std::memcpy(bytes_.data(), b.data(), b.size() < n ? b.size() : n);
        f.LogLine().Bytes(bytes_.data(), n);
    }
    char* get() { return null_ ? nullptr : bytes_.data(); }
    void Check(Checker&) {}

  private:
    std::vector<char> bytes_;
    bool null_ = false;
};

// Calls a function of type F that the module handed over, from a "> fn" line.
template <class F>
struct Invoker;

template <class R, class... A>
struct Invoker<R (*)(A...)> {
    static void Run(void* function, CallIn& c) {
        auto f = reinterpret_cast<R (*)(A...)>(function);
        std::tuple<Made<A>...> args{Made<A>(c.In())...};
        c.Begin();
        if constexpr (std::is_void_v<R>) {
            std::apply([&](auto&... m) { f(m.get()...); }, args);
            c.Returned();
            std::apply([&](auto&... m) { (m.Check(c.Out()), ...); }, args);
        } else {
            R r = std::apply([&](auto&... m) { return f(m.get()...); }, args);
            c.Returned();
            std::apply([&](auto&... m) { (m.Check(c.Out()), ...); }, args);
            c.CheckResult(r);
        }
        c.End();
    }
};

template <class F>
void CallOut::Function(F& f) {
    line_.Handle(boundary::HandleValue(reinterpret_cast<const void*>(f)));
    const Token t = check_.Next('h', "a function");
    const uint64_t recorded = boundary::HexValue(t);
    CheckHandle(recorded, boundary::HandleValue(reinterpret_cast<const void*>(f)), "a function");
    RegisterFunction(recorded, reinterpret_cast<void*>(f), &Invoker<F>::Run, true);
}

// The calls into the module through its vessel's vtable (generated from the
// SDK's VESSEL2, TestHostCallbacks.cpp).
struct Callback {
    const char* name;
    const char* kinds;
    void (*run)(CallIn& call);
};
const Callback* Callbacks(int& count);

// The replay itself: the module is loaded (its DllMain's calls replayed),
// then every call into it of the record is made in turn.
int Run(void* module, const char* modulePath);

}  // namespace replay
