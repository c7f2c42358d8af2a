/*
 * Lets a screen reader see parts inside one window that are not windows themselves.
 * SetAccessibleParts ties the description of the parts to the window as a property, and
 * AnswerGetObject hands out a COM object that looks it up again on each question about a part.
 * Child number 0 is the window and 1 to PartCount are its parts; what the parts interface does not
 * cover goes to the system's standard object. The Tell functions announce changes, using the same
 * numbers.
 */
#include "platform/win32/Win32Accessibility.h"

#include <atomic>

namespace {

// Setting, reading and removing the property must all use this one name.
constexpr wchar_t kPartsProperty[] = L"RedblueAccessibleParts";

// A client can hold its object longer than the window exists, so the window is checked on each
// call. Null means that the window is gone or that its parts were withdrawn; callers holding a COM
// object then answer RPC_E_DISCONNECTED.
const AccessibleParts* PartsOf(HWND hwnd) {
  return ::IsWindow(hwnd) ? static_cast<const AccessibleParts*>(::GetPropW(hwnd, kPartsProperty))
                          : nullptr;
}

// Follows the COM rules for a returned string: the caller frees it, and the pointer is null
// whenever there is none. Empty text is not an error but S_FALSE, "no such information".
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (!out) return E_INVALIDARG;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  *out = ::SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT Number(long value, VARIANT* out) {
  if (!out) return E_INVALIDARG;
  ::VariantInit(out);
  out->vt = VT_I4;
  out->lVal = value;
  return S_OK;
}

// The window's object: its own answers, the standard object's for the rest. A COM object
// lives as long as its references do, so it is made with new and deletes itself.
class WindowAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to the standard object; the destructor releases it.
  WindowAccessible(HWND hwnd, IAccessible* standard) : hwnd_(hwnd), standard_(standard) {}
  WindowAccessible(const WindowAccessible&) = delete;
  WindowAccessible& operator=(const WindowAccessible&) = delete;

  // IUnknown.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
      *object = static_cast<IAccessible*>(this);
      // The caller owns the pointer it gets, so it is counted before it is returned.
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    // The count is kept in a local because the member no longer exists after the delete.
    const ULONG left = --references_;
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: screen readers call the methods directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    // Zero says that there is no type information, in line with the E_NOTIMPL answers below.
    if (count) *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return standard_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    const AccessibleParts* parts = PartsOf(hwnd_);
    if (!parts) return RPC_E_DISCONNECTED;
    if (!count) return E_INVALIDARG;
    *count = parts->PartCount();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!object) return E_INVALIDARG;
    *object = nullptr;
    // S_FALSE with a null object tells the client to keep asking this object, passing the part's
    // number. Zero is refused, since the window is not its own child.
    return ForPart(child, [](const AccessibleParts&, long id) {
      return id > 0 ? S_FALSE : E_INVALIDARG;  // the parts are simple elements
    });
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    return ForPart(child, [name](const AccessibleParts& parts, long id) {
      return Text(id == 0 ? parts.Name() : parts.Part(id).name, name);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return ForPart(child, [this, &child, value](const AccessibleParts& parts, long id) {
      // The window's own value comes from the standard object, a part's from its description.
      return id == 0 ? standard_->get_accValue(child, value) : Text(parts.Part(id).value, value);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    return ForPart(child, [description](const AccessibleParts& parts, long id) {
      return Text(id == 0 ? parts.Description() : parts.Part(id).description, description);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return ForPart(child, [role](const AccessibleParts& parts, long id) {
      return Number(id == 0 ? parts.Role() : parts.Part(id).role, role);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return ForPart(child, [this, &child, state](const AccessibleParts& parts, long id) {
      // The standard object knows the window's own state, such as whether it is visible or
      // enabled.
      return id == 0 ? standard_->get_accState(child, state) : Number(parts.Part(id).state, state);
    });
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return Self(child) ? standard_->get_accHelp(child, help) : Text({}, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    return Self(child) ? standard_->get_accHelpTopic(file, child, topic) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return Self(child) ? standard_->get_accKeyboardShortcut(child, keys) : Text({}, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    const AccessibleParts* parts = PartsOf(hwnd_);
    if (!parts) return RPC_E_DISCONNECTED;
    // When the focus is not on this very window, the standard object answers; otherwise it is on a
    // part, or on the window as a whole.
    if (::GetFocus() != hwnd_) return standard_->get_accFocus(focus);
    return Number(parts->FocusedPart(), focus);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_INVALIDARG;
    ::VariantInit(selection);
    // An empty variant with S_FALSE means that nothing is selected.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return Self(child) ? standard_->get_accDefaultAction(child, action) : Text({}, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    return Self(child) ? standard_->accSelect(flags, child) : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!left || !top || !width || !height) return E_INVALIDARG;
    return ForPart(child, [&](const AccessibleParts& parts, long id) {
      if (id == 0) return standard_->accLocation(left, top, width, height, child);
      // A part's place is in client coordinates, while the client expects screen ones as corner
      // and size. With the client area at (100, 200), a place from (10, 20) to (60, 40) gives left
      // 110, top 220, width 50, height 20.
      RECT place = parts.Part(id).place;
      ::MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&place), 2);
      *left = place.left;
      *top = place.top;
      *width = place.right - place.left;
      *height = place.bottom - place.top;
      return S_OK;
    });
  }
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_INVALIDARG;
    return ForPart(start, [&](const AccessibleParts& parts, long id) {
      return Navigate(parts.PartCount(), direction, id, start, end);
    });
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    const AccessibleParts* parts = PartsOf(hwnd_);
    if (!parts) return RPC_E_DISCONNECTED;
    POINT point{x, y};
    ::ScreenToClient(hwnd_, &point);
    RECT client{};
    ::GetClientRect(hwnd_, &client);
    // Points on the frame or outside the window are not the parts' concern. PartAt gets the point
    // in client coordinates, as the places are.
    if (!::PtInRect(&client, point)) return standard_->accHitTest(x, y, hit);
    return Number(parts->PartAt(point), hit);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return Self(child) ? standard_->accDoDefaultAction(child) : DISP_E_MEMBERNOTFOUND;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  // Private, so that the object can't be deleted from outside or put on the stack; Release is the
  // way to end it.
  ~WindowAccessible() { standard_->Release(); }

  // Answers for the part that `child` names (0: the window itself), while the window lives.
  template <class Answer>
  HRESULT ForPart(const VARIANT& child, Answer answer) const {
    // Looked up first, because the valid child numbers depend on the current parts. The answer is
    // called only with a number from 0 to PartCount, so it may pass any number above 0 to Part.
    const AccessibleParts* parts = PartsOf(hwnd_);
    if (!parts) return RPC_E_DISCONNECTED;
    const long id = PartId(*parts, child);
    if (id < 0) return E_INVALIDARG;
    return answer(*parts, id);
  }
  // The part a child argument names: 0 for the window itself, -1 for none.
  static long PartId(const AccessibleParts& parts, const VARIANT& child) {
    // The type is tested before lVal is read, as another type keeps something else there. With 3
    // parts, 0 to 3 are valid and 4 gives -1.
    if (child.vt != VT_I4 || child.lVal < 0 || child.lVal > parts.PartCount()) return -1;
    return child.lVal;
  }
  // The part next to `id` in `direction`; the window's other neighbours are the standard
  // object's.
  HRESULT Navigate(long count, long direction, long id, VARIANT start, VARIANT* end) {
    // Zero stands for "no part there". With 3 parts, first child of the window is 1 and last child
    // is 3; next after 2 is 3, while next after 3 and previous before 1 both give 0, and so an
    // empty answer. Other directions from a part end the same way.
    long to = 0;
    if (id == 0 && direction == NAVDIR_FIRSTCHILD) to = count > 0 ? 1 : 0;
    if (id == 0 && direction == NAVDIR_LASTCHILD) to = count;
    // Also reached for first or last child when there are no parts.
    if (id == 0 && to == 0) return standard_->accNavigate(direction, start, end);
    if (id > 0 && direction == NAVDIR_NEXT) to = id < count ? id + 1 : 0;
    if (id > 0 && direction == NAVDIR_PREVIOUS) to = id - 1;
    if (to == 0) {
      ::VariantInit(end);
      return S_FALSE;
    }
    return Number(to, end);
  }

  bool Self(const VARIANT& child) const { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

  // Starts at one for the creator, which must release it; atomic so that counting from several
  // threads stays exact.
  std::atomic<ULONG> references_{1};
  HWND hwnd_;
  IAccessible* standard_;
};

}  // namespace

// The property holds the bare pointer, not a copy. The parts must therefore live until this is
// called again with null, which has to happen before they are destroyed.
void SetAccessibleParts(HWND hwnd, const AccessibleParts* parts) {
  if (parts) {
    ::SetPropW(hwnd, kPartsProperty, const_cast<AccessibleParts*>(parts));
  } else {
    ::RemovePropW(hwnd, kPartsProperty);
  }
}

bool AnswerGetObject(HWND hwnd, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Only the low 32 bits hold the object number. OBJID_CLIENT is negative, and in a 64-bit process
  // the value can arrive without its sign extended, so comparing the whole LPARAM could miss it.
  // False leaves result untouched, and the message is still to be handled by the caller.
  if (static_cast<LONG>(lParam) != OBJID_CLIENT || !PartsOf(hwnd)) return false;
  IAccessible* standard = nullptr;
  // __uuidof, not IID_IAccessible: oleacc's import library has a symbol of that name too.
  if (FAILED(::CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible),
                                         reinterpret_cast<void**>(&standard))) ||
      !standard)
    return false;
  auto* object = new WindowAccessible(hwnd, standard);
  // The value is what the window procedure must return for the message; a failure code is passed
  // on in it too.
  result = ::LresultFromObject(__uuidof(IAccessible), wParam, object);
  object->Release();  // LresultFromObject holds its own reference
  return true;
}

// Takes the same numbers as the COM object, 0 for the window itself, so a client can ask about the
// part it was told of.
void TellFocus(HWND hwnd, long part) {
  ::NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd, OBJID_CLIENT, part);
}

// Sends both events, as the caller doesn't say whether name or value changed.
void TellPartChanged(HWND hwnd, long part) {
  ::NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd, OBJID_CLIENT, part);
  ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, hwnd, OBJID_CLIENT, part);
}

void TellDescriptionChanged(HWND hwnd) {
  ::NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, hwnd, OBJID_CLIENT, CHILDID_SELF);
}

// For parts added, removed or reordered: numbers a client has kept may now mean other parts.
void TellPartsChanged(HWND hwnd) {
  ::NotifyWinEvent(EVENT_OBJECT_REORDER, hwnd, OBJID_CLIENT, CHILDID_SELF);
}
