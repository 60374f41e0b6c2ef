/*
 * Declares dynamic delegate classes whose typed call methods forward to wrappers generated for the
 * same declaration. A declaration macro picks a signature helper by parameter count, and that
 * helper turns alternating types and names into three parenthesised groups. UE_DD_APPLY expands
 * the helper first, so the groups reach the class-building macro as separate arguments. There the
 * groups become the base class's template arguments, the method's parameter list and the arguments
 * of the forwarded call. The parentheses keep the commas inside a group from splitting it on the
 * way.
 */
#pragma once

#include "UObject/ScriptDelegates.h"

// Only pointers to it appear below, so the forward declaration is enough.
class UFunction;

// Each dynamic delegate declaration pulls in its line's generated macro (the parameter struct and the typed
// invoker Name_DelegateWrapper), then declares the delegate class. The signature is defined in the gen.cpp.

#define UE_DD_APPLY(Macro, ...) Macro(__VA_ARGS__)
// Placed directly before a group, it consumes that group's parentheses as its own call: (float,
// int32) becomes ", float, int32" and () becomes nothing, so a signature without parameters leaves
// no dangling comma.
#define UE_DD_LEADING_COMMA(...) __VA_OPT__(, ) __VA_ARGS__

// (types), (parameter list), (argument list) for each arity.
#define UE_DD_SIG_0() (), (), ()
// With float, Damage this gives (float), (float Damage), (Damage).
#define UE_DD_SIG_1(T1, P1) (T1), (T1 P1), (P1)
// Arguments must come as type, name pairs. A type with a bare comma, such as TMap<FName, int32>,
// counts as two arguments and breaks the match, so it needs an alias.
#define UE_DD_SIG_2(T1, P1, T2, P2) (T1, T2), (T1 P1, T2 P2), (P1, P2)
#define UE_DD_SIG_3(T1, P1, T2, P2, T3, P3) (T1, T2, T3), (T1 P1, T2 P2, T3 P3), (P1, P2, P3)
#define UE_DD_SIG_4(T1, P1, T2, P2, T3, P3, T4, P4) (T1, T2, T3, T4), (T1 P1, T2 P2, T3 P3, T4 P4), (P1, P2, P3, P4)
#define UE_DD_SIG_5(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5) \
	(T1, T2, T3, T4, T5), (T1 P1, T2 P2, T3 P3, T4 P4, T5 P5), (P1, P2, P3, P4, P5)
#define UE_DD_SIG_6(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6) \
	(T1, T2, T3, T4, T5, T6), (T1 P1, T2 P2, T3 P3, T4 P4, T5 P5, T6 P6), (P1, P2, P3, P4, P5, P6)
#define UE_DD_SIG_7(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7) \
	(T1, T2, T3, T4, T5, T6, T7), (T1 P1, T2 P2, T3 P3, T4 P4, T5 P5, T6 P6, T7 P7), (P1, P2, P3, P4, P5, P6, P7)
#define UE_DD_SIG_8(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8) \
	(T1, T2, T3, T4, T5, T6, T7, T8), (T1 P1, T2 P2, T3 P3, T4 P4, T5 P5, T6 P6, T7 P7, T8 P8), (P1, P2, P3, P4, P5, P6, P7, P8)
// The parameter list is fixed, so exactly eighteen arguments are required; one missing or extra
// fails in the preprocessor.
#define UE_DD_SIG_9(T1, P1, T2, P2, T3, P3, T4, P4, T5, P5, T6, P6, T7, P7, T8, P8, T9, P9) \
	(T1, T2, T3, T4, T5, T6, T7, T8, T9), (T1 P1, T2 P2, T3 P3, T4 P4, T5 P5, T6 P6, T7 P7, T8 P8, T9 P9), \
	(P1, P2, P3, P4, P5, P6, P7, P8, P9)

// The generated macro comes before the class because the inline Execute body needs the wrapper
// declared. Its name includes __LINE__, so moving a declaration to another line requires
// regenerated code. Execute makes no bound check of its own; ExecuteIfBound tests first and
// returns false without calling anything.
#define UE_DD_SINGLE(Name, Types, Params, Args) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class Name : public TBaseDynamicDelegate<FWeakObjectPtr, void UE_DD_LEADING_COMMA Types> \
	{ \
	public: \
		void Execute Params const { Name##_DelegateWrapper(*this UE_DD_LEADING_COMMA Args); } \
		bool ExecuteIfBound Params const \
		{ \
			if (!IsBound()) \
			{ \
				return false; \
			} \
			Execute Args; \
			return true; \
		} \
		static UFunction* GetDelegateSignature(); \
	};

// Offers no ExecuteIfBound, so callers that may hold an unbound delegate test IsBound before
// Execute.
#define UE_DD_RETVAL(RetValType, Name, Types, Params, Args) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class Name : public TBaseDynamicDelegate<FWeakObjectPtr, RetValType UE_DD_LEADING_COMMA Types> \
	{ \
	public: \
		RetValType Execute Params const { return Name##_DelegateWrapper(*this UE_DD_LEADING_COMMA Args); } \
		static UFunction* GetDelegateSignature(); \
	};

// The return type is fixed to void. Broadcast passes the whole delegate to the wrapper without
// checking for bindings here.
#define UE_DD_MULTICAST(Name, Types, Params, Args) \
	BODY_MACRO_COMBINE(CURRENT_FILE_ID, _, __LINE__, _DELEGATE) \
	class Name : public TBaseDynamicMulticastDelegate<FWeakObjectPtr, void UE_DD_LEADING_COMMA Types> \
	{ \
	public: \
		void Broadcast Params const { Name##_DelegateWrapper(*this UE_DD_LEADING_COMMA Args); } \
		static UFunction* GetDelegateSignature(); \
	};

// For a delegate FOnDone, the class builder receives FOnDone, (), (), (). Calling UE_DD_SINGLE
// directly would give it two arguments instead of four, because the signature helper would not yet
// be expanded.
#define DECLARE_DYNAMIC_DELEGATE(Name) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_0())
#define DECLARE_DYNAMIC_DELEGATE_OneParam(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_1(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_TwoParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_2(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_ThreeParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_3(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_FourParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_4(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_FiveParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_5(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_SixParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_6(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_SevenParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_7(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_EightParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_8(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_NineParams(Name, ...) UE_DD_APPLY(UE_DD_SINGLE, Name, UE_DD_SIG_9(__VA_ARGS__))

// The return type comes before the name and is passed on as one argument, so it cannot contain a
// bare comma either.
#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetValType, Name) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_0())
// With bool, FCanUse, int32, Slot the method becomes bool Execute(int32 Slot) const.
#define DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_1(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_TwoParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_2(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_ThreeParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_3(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FourParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_4(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_FiveParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_5(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SixParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_6(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_SevenParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_7(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_EightParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_8(__VA_ARGS__))
#define DECLARE_DYNAMIC_DELEGATE_RetVal_NineParams(RetValType, Name, ...) UE_DD_APPLY(UE_DD_RETVAL, RetValType, Name, UE_DD_SIG_9(__VA_ARGS__))

#define DECLARE_DYNAMIC_MULTICAST_DELEGATE(Name) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_0())
// With FOnHit, float, Damage the method becomes void Broadcast(float Damage) const.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_1(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_2(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_3(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FourParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_4(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_FiveParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_5(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SixParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_6(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_7(__VA_ARGS__))
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_EightParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_8(__VA_ARGS__))
// Nine parameters is the limit; a longer signature needs another signature helper and a matching
// declaration macro for each kind that uses it.
#define DECLARE_DYNAMIC_MULTICAST_DELEGATE_NineParams(Name, ...) UE_DD_APPLY(UE_DD_MULTICAST, Name, UE_DD_SIG_9(__VA_ARGS__))
