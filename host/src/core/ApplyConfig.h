// Applies a vessel's class configuration keys after its set-up callback:
// MeshName, Size, Mass, Inertia, CrossSections, PropellantResource1.. (or
// MaxFuel), Isp, TouchdownPoints, CameraOffset, and the docking and attachment
// blocks.
//
// A vessel without a module of its own (a class without Module, or one whose
// module is absent) is built from its configuration alone, as the simulator
// builds its generic vessels: before the keys it takes the generic defaults
// (size 10 m, cross sections 20 m^2 each way, drag coefficients 0.5 every way,
// a sphere's inertia 0.4 size^2, rotation resistance 0.1, no lift), and the
// keys give it more: MaxMainThrust, MaxRetroThrust and MaxHoverThrust (one
// thruster each, through the centre of gravity, along +z, -z and +y, in the
// main, retro and hover groups), MaxAttitudeThrust (a set of fourteen
// thrusters at the vessel's size from its centre, in every rotation and
// translation group), all of them burning the first propellant resource with
// Isp (default 5e4 m/s); CW (cw_z_pos cw_z_neg cw_x [cw_y], the vertical one the
// lateral one when left out), COG_OverGround (touchdown points that height
// below the centre, in a triangle of the vessel's size, where TouchdownPoints
// does not give them), RotResistance (one value for all axes, or three), and
// LiftFactor (lift on the vertical cross section, LiftFactor x pi sin 2a at
// angle of attack a).
#pragma once

namespace host {
class Vessel;
void ApplyClassConfig(Vessel& v);
}  // namespace host
