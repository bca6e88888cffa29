// The type library as hosts and object browsers read it from the control: library
// attributes, the coclass, member names, argument names, optional Index arguments and the
// Japanese documentation strings.
#include <olectl.h>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "com_test_support.h"

using namespace orvessa_test;

namespace {

// Expected doc strings keyed by member name; members missing from this table must carry an empty
// doc string.
const std::map<std::wstring, std::wstring> kDocumentation = {
    {L"AcSerch", L"AutoCADを検索し、起動中の数を返します"},
    {L"AcSelect", L"リンクするAutoCADを特定します"},
    {L"IsAc", L"特定したAutoCADが存在するか確認します"},
    {L"AcActive", L"AutoCADをすべてのアプリケーションの前に移動します"},
    {L"GetCommandLine", L"コマンドラインの内容を取得します"},
    {L"GetHist", L"コマンドライン履歴の内容を取得します"},
    {L"AcCommand", L"コマンドを送信します"},
    {L"Ac_SendCommand", L"コマンドを送信し、コマンドラインの文字を返します"},
    {L"Ac_Wait", L"一時停止して、AutoCADへのユーザ入力を待ちます"},
    {L"Ac_SetVar", L"指定された値を AutoCAD システム変数に代入します"},
    {L"Ac_SetEnv", L"指定された値を AutoCAD 環境変数に代入します"},
    {L"Ac_GetEnv", L"環境変数 の値を返します"},
    {L"AcCmd_Select", L"SELECT コマンドを実行し選択された数を返します"},
    {L"GetAcPath", L"AutoCAD実行ファイルのパスを返します"},
    {L"AcCount", L"検索されたAutoCADの数を表します"},
    {L"Interval", L"AutoCADチェックする間隔を指定します"},
    {L"ZumenName", L"検索されたAutoCADの図面名リストを表します"},
    {L"AcWndHnd", L"検索されたAutoCADの メインウインドウハンドル リストを表します"},
    {L"TxWndHnd", L"検索されたAutoCADの テキストウインドウハンドル リストを表します"},
    {L"Version", L"検索されたAutoCADのバージョン リストを表します"},
    {L"Ac_Menu", L"ﾒﾆｭｰﾊﾞｰを実行する"},
    {L"Ac_MakeScript", L"スクリプトファイルを作成します"},
    {L"Ac_RunScript", L"スクリプトファイルを実行します"},
};

// Index of the function with this member id and invocation kind (walked by hand: Wine's
// ITypeInfo2::GetFuncIndexOfMemId does not look at the member id).
UINT FuncIndex(ITypeInfo* info, MEMBERID id, INVOKEKIND kind) {
  TYPEATTR* attr = nullptr;
  // UINT(-1) means not found; callers pass it straight to GetFuncDesc inside an assertion.
  if (FAILED(info->GetTypeAttr(&attr))) return UINT(-1);
  const UINT count = attr->cFuncs;
  // The count is copied out first because attr must not be read once released.
  info->ReleaseTypeAttr(attr);
  for (UINT i = 0; i < count; ++i) {
    FUNCDESC* func = nullptr;
    // An unreadable entry is skipped rather than ending the search.
    if (FAILED(info->GetFuncDesc(i, &func))) continue;
    // Both memid and invkind must match, because a property's get and put share one member id and
    // the id alone would not single out the getter.
    const bool match = func->memid == id && func->invkind == kind;
    info->ReleaseFuncDesc(func);
    if (match) return i;
  }
  return UINT(-1);
}

std::wstring Text(BSTR text) {
  // SysStringLen uses the BSTR's stored length, so embedded nulls survive; a null BSTR becomes an
  // empty string.
  std::wstring out = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
  // Text takes ownership: the BSTR passed in is always freed here, so callers must not free or
  // reuse it.
  SysFreeString(text);
  return out;
}

class TypeLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    // Type info 0 of the control's dispatch describes its interface, and the library holding it
    // feeds the library-level test.
    ASSERT_EQ(control.dispatch()->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info), S_OK);
    UINT index = 0;
    ASSERT_EQ(info->GetContainingTypeLib(&library, &index), S_OK);
  }
  Control control = Control::Create();
  ComPtr<ITypeInfo> info;
  ComPtr<ITypeLib> library;
};

TEST_F(TypeLibrary, LibraryAttributes) {
  BSTR name = nullptr, doc = nullptr;
  // Index -1 asks for the library's own name and doc string rather than those of one type.
  ASSERT_EQ(library->GetDocumentation(-1, &name, &doc, nullptr, nullptr), S_OK);
  EXPECT_EQ(Text(name), L"Orvessa");
  EXPECT_EQ(Text(doc), L"Orvessa Library");
  TLIBATTR* attr = nullptr;
  ASSERT_EQ(library->GetLibAttr(&attr), S_OK);
  EXPECT_EQ(attr->wMajorVerNum, 1);
  EXPECT_EQ(attr->wMinorVerNum, 0);
  EXPECT_EQ(attr->lcid, 0x0409u);
  EXPECT_TRUE(attr->wLibFlags & LIBFLAG_FCONTROL);
  library->ReleaseTLibAttr(attr);
}

TEST_F(TypeLibrary, ControlClassAndItsInterfaces) {
  ComPtr<IProvideClassInfo2> provide;
  // IProvideClassInfo2 supplies both the coclass type info and, further down, the default source
  // interface id.
  ASSERT_EQ(control.dispatch()->QueryInterface(IID_PPV_ARGS(&provide)), S_OK);
  ComPtr<ITypeInfo> coclass;
  ASSERT_EQ(provide->GetClassInfo(&coclass), S_OK);
  BSTR name = nullptr;
  ASSERT_EQ(coclass->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr), S_OK);
  EXPECT_EQ(Text(name), L"OrvessaCtl");
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(coclass->GetTypeAttr(&attr), S_OK);
  EXPECT_EQ(attr->typekind, TKIND_COCLASS);
  EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FCONTROL);
  EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FCANCREATE);
  const CLSID clsid = attr->guid;
  const WORD interfaces = attr->cImplTypes;
  coclass->ReleaseTypeAttr(attr);
  CLSID registered{};
  ASSERT_EQ(CLSIDFromProgID(L"Orvessa.OrvessaCtl", &registered), S_OK);
  EXPECT_EQ(clsid, registered);
  ASSERT_EQ(interfaces, 2);

  std::map<std::wstring, int> flags_by_name;
  for (UINT i = 0; i < interfaces; ++i) {
    HREFTYPE ref = 0;
    ComPtr<ITypeInfo> implemented;
    INT flags = 0;
    ASSERT_EQ(coclass->GetRefTypeOfImplType(i, &ref), S_OK);
    ASSERT_EQ(coclass->GetRefTypeInfo(ref, &implemented), S_OK);
    ASSERT_EQ(coclass->GetImplTypeFlags(i, &flags), S_OK);
    BSTR implemented_name = nullptr;
    // The result is unchecked: a failed lookup leaves a null name, which Text turns into an empty
    // key.
    implemented->GetDocumentation(MEMBERID_NIL, &implemented_name, nullptr, nullptr, nullptr);
    flags_by_name[Text(implemented_name)] = flags;
  }
  EXPECT_EQ(flags_by_name[L"IOrvessaCtl"], IMPLTYPEFLAG_FDEFAULT);
  EXPECT_EQ(flags_by_name[L"IOrvessaCtlEvents"], IMPLTYPEFLAG_FDEFAULT | IMPLTYPEFLAG_FSOURCE);

  GUID events{};
  // The event interface id is taken from the control rather than a constant, so the advise check
  // follows whatever the class declares as its default source.
  ASSERT_EQ(provide->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &events), S_OK);
  ComPtr<IConnectionPointContainer> container;
  ASSERT_EQ(control.dispatch()->QueryInterface(IID_PPV_ARGS(&container)), S_OK);
  ComPtr<IConnectionPoint> point;
  ASSERT_EQ(container->FindConnectionPoint(events, &point), S_OK);
  // The event interface declares no events, but hosts advise on it: a sink is taken and
  // given back once.
  DWORD cookie = 0;
  // The control's own dispatch is reused as the sink object.
  ASSERT_EQ(point->Advise(control.dispatch(), &cookie), S_OK);
  EXPECT_NE(cookie, 0u);
  EXPECT_EQ(point->Unadvise(cookie), S_OK);
  // A second Unadvise with the same cookie must fail, which shows that the first one really
  // dropped the connection.
  EXPECT_EQ(point->Unadvise(cookie), CONNECT_E_NOCONNECTION);
  ComPtr<IConnectionPoint> other;
  // Only the event interface is offered as a connection point; property-change notification is
  // not.
  EXPECT_EQ(container->FindConnectionPoint(IID_IPropertyNotifySink, &other), CONNECT_E_NOCONNECTION);
}

TEST_F(TypeLibrary, InterfaceIsDualWithEveryMemberDocumented) {
  TYPEATTR* attr = nullptr;
  ASSERT_EQ(info->GetTypeAttr(&attr), S_OK);
  EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
  const WORD functions = attr->cFuncs;
  info->ReleaseTypeAttr(attr);

  std::map<std::wstring, std::wstring> seen;
  for (UINT i = 0; i < functions; ++i) {
    FUNCDESC* func = nullptr;
    ASSERT_EQ(info->GetFuncDesc(i, &func), S_OK);
    const MEMBERID id = func->memid;
    const bool dispatch_base = id >= 0x60000000 && id < 0x60030000;  // IUnknown and IDispatch
    info->ReleaseFuncDesc(func);
    // Inherited IUnknown and IDispatch entries are skipped, so only the control's own members are
    // counted.
    if (dispatch_base) continue;
    BSTR name = nullptr, doc = nullptr;
    ASSERT_EQ(info->GetDocumentation(id, &name, &doc, nullptr, nullptr), S_OK);
    seen[Text(name)] = Text(doc);
  }
  // seen is keyed by name, so a property's get and put count once. 30 distinct names are expected:
  // those in the 23-entry table must carry its text, and every other one an empty string.
  EXPECT_EQ(seen.size(), 30u);
  for (const auto& [name, doc] : seen) {
    auto expected = kDocumentation.find(name);
    // Streaming the name tells which member failed.
    EXPECT_EQ(doc, expected == kDocumentation.end() ? L"" : expected->second) << name.c_str();
  }
}

TEST_F(TypeLibrary, IndexArgumentsAreOptionalWithDefaultZero) {
  // For each of these member ids, the getter must take exactly one VT_I4 parameter named Index
  // that is optional with default 0.
  for (MEMBERID id : {23, 24, 25, 26}) {
    const UINT index = FuncIndex(info.Get(), id, INVOKE_PROPERTYGET);
    FUNCDESC* func = nullptr;
    ASSERT_EQ(info->GetFuncDesc(index, &func), S_OK);
    ASSERT_EQ(func->cParams, 1) << id;
    const PARAMDESC& param = func->lprgelemdescParam[0].paramdesc;
    EXPECT_TRUE(param.wParamFlags & PARAMFLAG_FHASDEFAULT) << id << " flags " << param.wParamFlags;
    if (param.wParamFlags & PARAMFLAG_FHASDEFAULT) {
      Variant zero;
      // The default is copied, so the type library's own value stays untouched and zero owns the
      // copy.
      VariantCopy(zero.get(), &param.pparamdescex->varDefaultValue);
      EXPECT_EQ(zero.AsLong(), 0);
    }
    EXPECT_EQ(func->lprgelemdescParam[0].tdesc.vt, VT_I4);
    info->ReleaseFuncDesc(func);

    BSTR names[2] = {};
    UINT count = 0;
    // GetNames yields the member name first and the parameter names after it, so names[1] is the
    // first argument.
    ASSERT_EQ(info->GetNames(id, names, 2, &count), S_OK);
    ASSERT_GE(count, 2u);
    // Called only to free the member name.
    Text(names[0]);
    EXPECT_EQ(Text(names[1]), L"Index");
  }
}

TEST_F(TypeLibrary, EnumerationOfKinds) {
  // GetAcPath takes and Version returns TxAcVer.
  const UINT index = FuncIndex(info.Get(), 16, INVOKE_FUNC);
  FUNCDESC* func = nullptr;
  ASSERT_EQ(info->GetFuncDesc(index, &func), S_OK);
  ASSERT_EQ(func->lprgelemdescParam[0].tdesc.vt, VT_USERDEFINED);
  ComPtr<ITypeInfo> kind;
  // The hreftype is read while func is still valid, before ReleaseFuncDesc.
  ASSERT_EQ(info->GetRefTypeInfo(func->lprgelemdescParam[0].tdesc.hreftype, &kind), S_OK);
  info->ReleaseFuncDesc(func);

  BSTR name = nullptr;
  kind->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
  EXPECT_EQ(Text(name), L"TxAcVer");
  const wchar_t* names[] = {L"acNon", L"acR13", L"acLT95", L"acR14", L"acLT97", L"acLT98"};
  // Declaration order is part of the check: the constant at position i must be named names[i] and
  // hold the value i, from acNon at 0 to acLT98 at 5.
  for (long value = 0; value < 6; ++value) {
    VARDESC* var = nullptr;
    ASSERT_EQ(kind->GetVarDesc(static_cast<UINT>(value), &var), S_OK);
    BSTR var_name = nullptr;
    UINT count = 0;
    // One slot is enough, since a constant has only its own name.
    kind->GetNames(var->memid, &var_name, 1, &count);
    EXPECT_EQ(Text(var_name), names[value]);
    Variant v;
    VariantCopy(v.get(), var->lpvarValue);
    EXPECT_EQ(v.AsLong(), value);
    kind->ReleaseVarDesc(var);
  }
}

}  // namespace
