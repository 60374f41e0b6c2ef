/*
 * Defines the EKeys constants, and by doing so fills the table that FKey's queries read. Each
 * AddKey call runs during static initialization, from top to bottom, storing the flags and pairing
 * under the name and returning an FKey that holds just that name. Static initializers in other
 * source files have no guaranteed order against these, so they cannot count on a key being set or
 * known yet. A new key needs its declaration in EKeys as well as a line here.
 */
#include "InputCoreTypes.h"

#include "KeyDetails.h"

using namespace UE::InputCore::Private;

// The mouse axes are mouse keys too, as the engine flags them; a 1D axis names the 2D key it is a component of.
const FKey EKeys::MouseX = AddKey("MouseX", EKeyFlags::MouseButton | EKeyFlags::Axis1D, EPairedAxis::X, "Mouse2D");
// The pair is given as a name because Mouse2D is defined only on the next line; nothing looks it
// up here. A misspelt pair name would still compile, and GetPairedAxisKey would then return a key
// that is not valid.
const FKey EKeys::MouseY = AddKey("MouseY", EKeyFlags::MouseButton | EKeyFlags::Axis1D, EPairedAxis::Y, "Mouse2D");
// The flags combine as bits: MouseButton (2) with Axis2D (8) gives 10, so IsMouseButton and
// IsAxis2D are true while IsAxis1D is false.
const FKey EKeys::Mouse2D = AddKey("Mouse2D", EKeyFlags::MouseButton | EKeyFlags::Axis2D);
// A 1D axis that is part of no 2D key, so GetPairedAxis gives Unpaired.
const FKey EKeys::MouseWheelAxis = AddKey("MouseWheelAxis", EKeyFlags::MouseButton | EKeyFlags::Axis1D);
// With no axis flag these are digital. IsMouseButton alone cannot tell them from the mouse axes
// above; IsDigital can.
const FKey EKeys::LeftMouseButton = AddKey("LeftMouseButton", EKeyFlags::MouseButton);
const FKey EKeys::RightMouseButton = AddKey("RightMouseButton", EKeyFlags::MouseButton);
const FKey EKeys::MiddleMouseButton = AddKey("MiddleMouseButton", EKeyFlags::MouseButton);

// Keyboard keys carry no flags: digital, and of no other device.
const FKey EKeys::BackSpace = AddKey("BackSpace");
const FKey EKeys::Tab = AddKey("Tab");
const FKey EKeys::Enter = AddKey("Enter");
const FKey EKeys::Escape = AddKey("Escape");
const FKey EKeys::SpaceBar = AddKey("SpaceBar");
const FKey EKeys::LeftShift = AddKey("LeftShift");
const FKey EKeys::LeftControl = AddKey("LeftControl");
const FKey EKeys::LeftAlt = AddKey("LeftAlt");
const FKey EKeys::Left = AddKey("Left");
const FKey EKeys::Up = AddKey("Up");
const FKey EKeys::Right = AddKey("Right");
const FKey EKeys::Down = AddKey("Down");

// The digit keys are named in words, so FKey("Zero") is valid and FKey("0") is not.
const FKey EKeys::Zero = AddKey("Zero");
const FKey EKeys::One = AddKey("One");
const FKey EKeys::Two = AddKey("Two");
const FKey EKeys::Three = AddKey("Three");
const FKey EKeys::Four = AddKey("Four");
const FKey EKeys::Five = AddKey("Five");
const FKey EKeys::Six = AddKey("Six");
const FKey EKeys::Seven = AddKey("Seven");
const FKey EKeys::Eight = AddKey("Eight");
const FKey EKeys::Nine = AddKey("Nine");

const FKey EKeys::A = AddKey("A");
const FKey EKeys::B = AddKey("B");
const FKey EKeys::C = AddKey("C");
const FKey EKeys::D = AddKey("D");
const FKey EKeys::E = AddKey("E");
const FKey EKeys::F = AddKey("F");
const FKey EKeys::G = AddKey("G");
const FKey EKeys::H = AddKey("H");
const FKey EKeys::I = AddKey("I");
const FKey EKeys::J = AddKey("J");
const FKey EKeys::K = AddKey("K");
const FKey EKeys::L = AddKey("L");
const FKey EKeys::M = AddKey("M");
const FKey EKeys::N = AddKey("N");
const FKey EKeys::O = AddKey("O");
const FKey EKeys::P = AddKey("P");
const FKey EKeys::Q = AddKey("Q");
const FKey EKeys::R = AddKey("R");
const FKey EKeys::S = AddKey("S");
const FKey EKeys::T = AddKey("T");
const FKey EKeys::U = AddKey("U");
const FKey EKeys::V = AddKey("V");
const FKey EKeys::W = AddKey("W");
const FKey EKeys::X = AddKey("X");
const FKey EKeys::Y = AddKey("Y");
const FKey EKeys::Z = AddKey("Z");

const FKey EKeys::F1 = AddKey("F1");
const FKey EKeys::F2 = AddKey("F2");
const FKey EKeys::F3 = AddKey("F3");
const FKey EKeys::F4 = AddKey("F4");
const FKey EKeys::F5 = AddKey("F5");
const FKey EKeys::F6 = AddKey("F6");
const FKey EKeys::F7 = AddKey("F7");
const FKey EKeys::F8 = AddKey("F8");
const FKey EKeys::F9 = AddKey("F9");
const FKey EKeys::F10 = AddKey("F10");
const FKey EKeys::F11 = AddKey("F11");
const FKey EKeys::F12 = AddKey("F12");

// Each stick has one 2D key and two 1D keys that name it, so a stick can be read whole or by
// component.
const FKey EKeys::Gamepad_Left2D = AddKey("Gamepad_Left2D", EKeyFlags::GamepadKey | EKeyFlags::Axis2D);
// GetPairedAxis gives X for this key, and GetPairedAxisKey builds a key from the stored name that
// equals Gamepad_Left2D, because keys compare by name alone.
const FKey EKeys::Gamepad_LeftX = AddKey("Gamepad_LeftX", EKeyFlags::GamepadKey | EKeyFlags::Axis1D, EPairedAxis::X, "Gamepad_Left2D");
const FKey EKeys::Gamepad_LeftY = AddKey("Gamepad_LeftY", EKeyFlags::GamepadKey | EKeyFlags::Axis1D, EPairedAxis::Y, "Gamepad_Left2D");
const FKey EKeys::Gamepad_Right2D = AddKey("Gamepad_Right2D", EKeyFlags::GamepadKey | EKeyFlags::Axis2D);
const FKey EKeys::Gamepad_RightX = AddKey("Gamepad_RightX", EKeyFlags::GamepadKey | EKeyFlags::Axis1D, EPairedAxis::X, "Gamepad_Right2D");
const FKey EKeys::Gamepad_RightY = AddKey("Gamepad_RightY", EKeyFlags::GamepadKey | EKeyFlags::Axis1D, EPairedAxis::Y, "Gamepad_Right2D");
// Each trigger has two keys: this analog one, and the digital Gamepad_LeftTrigger further down.
// They are separate names with nothing linking them in the table.
const FKey EKeys::Gamepad_LeftTriggerAxis = AddKey("Gamepad_LeftTriggerAxis", EKeyFlags::GamepadKey | EKeyFlags::Axis1D);
const FKey EKeys::Gamepad_RightTriggerAxis = AddKey("Gamepad_RightTriggerAxis", EKeyFlags::GamepadKey | EKeyFlags::Axis1D);

// From here on the keys carry GamepadKey alone, which makes them digital: they are in the table
// and have neither axis flag.
const FKey EKeys::Gamepad_LeftThumbstick = AddKey("Gamepad_LeftThumbstick", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_RightThumbstick = AddKey("Gamepad_RightThumbstick", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_Special_Left = AddKey("Gamepad_Special_Left", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_Special_Right = AddKey("Gamepad_Special_Right", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_FaceButton_Bottom = AddKey("Gamepad_FaceButton_Bottom", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_FaceButton_Right = AddKey("Gamepad_FaceButton_Right", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_FaceButton_Left = AddKey("Gamepad_FaceButton_Left", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_FaceButton_Top = AddKey("Gamepad_FaceButton_Top", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_LeftShoulder = AddKey("Gamepad_LeftShoulder", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_RightShoulder = AddKey("Gamepad_RightShoulder", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_LeftTrigger = AddKey("Gamepad_LeftTrigger", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_RightTrigger = AddKey("Gamepad_RightTrigger", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_DPad_Up = AddKey("Gamepad_DPad_Up", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_DPad_Down = AddKey("Gamepad_DPad_Down", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_DPad_Right = AddKey("Gamepad_DPad_Right", EKeyFlags::GamepadKey);
const FKey EKeys::Gamepad_DPad_Left = AddKey("Gamepad_DPad_Left", EKeyFlags::GamepadKey);
