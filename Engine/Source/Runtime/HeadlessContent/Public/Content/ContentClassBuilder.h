#pragma once

#include "CoreMinimal.h"
#include "Content/ContentCallable.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

/**
 * Makes a content class at run time, the stand-in's form of a class asset: the package "/Game/Characters/BP_Hero"
 * with parent AHero gives the class BP_Hero_C at "/Game/Characters/BP_Hero.BP_Hero_C". Its defaults start as the
 * parent's and its events run the callables given here:
 *
 *   UClass* Hero = FContentClassBuilder(TEXT("/Game/Characters/BP_Hero"), AHero::StaticClass())
 *       .Default(TEXT("MaxHealth"), 120.f)
 *       .Override(TEXT("ReceiveStartMoveset"), [](AHero* Self, UAnimMontage* Montage) { ... })
 *       .Register();
 *
 * A step that does not fit the reflected parent (an unknown name, a C++ type other than the property's or the
 * parameter's, ...) is recorded in GetErrors(); Build and Register then discard the class and give null, as a class
 * asset that fails to compile would.
 */
class HEADLESSCONTENT_API FContentClassBuilder
{
public:
	FContentClassBuilder(const TCHAR* PackagePath, UClass* ParentClass);
	FContentClassBuilder(const FContentClassBuilder&) = delete;
	FContentClassBuilder& operator=(const FContentClassBuilder&) = delete;

	/** Value must have the property's C++ type; object references take any object the property's class accepts. */
	template<class T>
	FContentClassBuilder& Default(const TCHAR* PropertyName, const T& Value)
	{
		if (FProperty* Property = FindDefaultProperty(PropertyName))
		{
			if constexpr (std::is_null_pointer_v<T>)
			{
				SetDefaultObject(Property, nullptr);
			}
			else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<UObject, std::remove_cv_t<std::remove_pointer_t<T>>>)
			{
				SetDefaultObject(Property, const_cast<std::remove_cv_t<std::remove_pointer_t<T>>*>(Value));
			}
			else if (CheckValueType(Property, *UE::Content::Private::MakeTypeProbe<T>()))
			{
				Property->SetValue_InContainer(GetDefaultObject(), &Value);
			}
		}
		return *this;
	}

	/** The value in the property's text form, e.g. "(X=1,Y=2)"; text that does not import whole is an error. */
	FContentClassBuilder& DefaultText(const TCHAR* PropertyName, const TCHAR* Text);

	/**
	 * Overrides an implementable or native event, of the class chain or of an interface it implements. The callable
	 * takes the object (as this class or a base), then the event's parameters in order, by value or reference; a
	 * reference to an out parameter writes it, and a returned value becomes the event's return value.
	 */
	template<class F>
	FContentClassBuilder& Override(const TCHAR* EventName, F&& Callable)
	{
		BindCallable(FindEvent(EventName), std::forward<F>(Callable));
		return *this;
	}

	/** Adds a content-only function with Signature's parameters (a delegate signature), bindable by name. */
	template<class F>
	FContentClassBuilder& Function(const TCHAR* FunctionName, UFunction* Signature, F&& Callable)
	{
		BindCallable(AddContentFunction(FunctionName, Signature), std::forward<F>(Callable));
		return *this;
	}

	/** Implements the interface in content only: no native part, its events reach the overrides given here. */
	FContentClassBuilder& Implements(UClass* InterfaceClass);

	/**
	 * Gives an Instanced property (an object, or one more element of an array of objects) a template owned by the
	 * class default object; Setup fills its values. Every instance gets its own copy. Component templates of actor
	 * classes are the same kind of step and belong beside this one.
	 */
	template<class F>
	FContentClassBuilder& Instanced(const TCHAR* PropertyName, UClass* TemplateClass, F&& Setup)
	{
		using FArgs = typename UE::Content::Private::TCallableSignature<std::decay_t<F>>::FArgs;
		static_assert(std::tuple_size_v<FArgs> == 1, "Setup takes the template object only.");
		using FTemplate = std::remove_pointer_t<std::tuple_element_t<0, FArgs>>;
		if (UObject* Template = AddInstancedTemplate(PropertyName, TemplateClass, FTemplate::StaticClass()))
		{
			Setup(static_cast<FTemplate*>(Template));
		}
		return *this;
	}

	/** NewObject refuses the class; content classes derived from it are not abstract unless they say so. */
	FContentClassBuilder& Abstract();

	/** The finished class, or null (and the class discarded) when a step failed. */
	UClass* Build();
	/** Build, then make the class loadable by its path through the content registry. */
	UClass* Register();

	const TArray<FString>& GetErrors() const { return Errors; }

private:
	UObject* GetDefaultObject() const;
	FProperty* FindDefaultProperty(const TCHAR* PropertyName);
	bool CheckValueType(const FProperty* Property, const FProperty& Probe);
	void SetDefaultObject(FProperty* Property, UObject* Value);
	UFunction* FindEvent(const TCHAR* EventName);
	UFunction* AddContentFunction(const TCHAR* FunctionName, UFunction* Signature);
	UObject* AddInstancedTemplate(const TCHAR* PropertyName, UClass* TemplateClass, UClass* SetupClass);
	/** Checks the callable's types against the function's parameters and finds their offsets. */
	bool MatchSignature(UFunction* Function, UClass* SelfClass, const TArray<const FProperty*>& ParamProbes, const FProperty* ReturnProbe, UE::Content::Private::FParmsLayout& OutLayout);

	template<class F>
	void BindCallable(UFunction* Function, F&& Callable)
	{
		using FSignature = UE::Content::Private::TCallableSignature<std::decay_t<F>>;
		BindCallableAs<typename FSignature::FReturn>(Function, std::forward<F>(Callable), static_cast<typename FSignature::FArgs*>(nullptr));
	}

	template<class Ret, class SelfPtr, class... Args, class F>
	void BindCallableAs(UFunction* Function, F&& Callable, std::tuple<SelfPtr, Args...>*)
	{
		using FSelf = std::remove_cv_t<std::remove_pointer_t<SelfPtr>>;
		static_assert(std::is_pointer_v<SelfPtr> && std::is_base_of_v<UObject, FSelf>, "The first parameter is the object the event runs on.");
		if (!Function)
		{
			return;
		}
		const std::unique_ptr<FProperty> Probes[] = {UE::Content::Private::MakeTypeProbe<Args>()..., nullptr};
		TArray<const FProperty*> ParamProbes;
		for (int32 Index = 0; Index < int32(sizeof...(Args)); ++Index)
		{
			ParamProbes.Add(Probes[Index].get());
		}
		std::unique_ptr<FProperty> ReturnProbe;
		if constexpr (!std::is_void_v<Ret>)
		{
			ReturnProbe = UE::Content::Private::MakeTypeProbe<Ret>();
		}
		UE::Content::Private::FParmsLayout Layout;
		if (!MatchSignature(Function, FSelf::StaticClass(), ParamProbes, ReturnProbe.get(), Layout))
		{
			return;
		}
		Class->SetScriptEventOverride(Function->GetFName(),
			[Body = std::decay_t<F>(std::forward<F>(Callable)), Offsets = UE::Content::Private::TParmOffsets<sizeof...(Args)>(Layout)](UObject* Context, void* Parms) mutable
			{
				if (Parms || (sizeof...(Args) == 0 && std::is_void_v<Ret>))
				{
					UE::Content::Private::InvokeWithParms<FSelf, Ret, Args...>(Body, Context, static_cast<uint8*>(Parms), Offsets, std::index_sequence_for<Args...>());
				}
			});
	}

	UClass* Class = nullptr;
	TArray<FString> Errors;
};
