/*
 * Mirrors a node in a Box2D body that exists only between Join and Leave, while the settings and
 * ties last as long as the component. PhysicsWorld::Step calls ReadNode for nodes moved from
 * outside before it simulates, and WriteNode for dynamic bodies afterwards. Node units are divided
 * by unitsPerMetre_ on the way in and multiplied on the way out.
 */
#include "engine/physics/body.hpp"

#include <box2d/box2d.h>

#include "engine/physics/physics_world.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/node.hpp"

namespace engine {
namespace {

// Box2D cannot collide anything thinner, in metres.
constexpr float kThinnest = 0.02f;
constexpr float kAngularDamping = 1;

b2Vec2 ToBox2d(Vec2 v) { return {v.x, v.y}; }

}  // namespace

// The world lists dynamic bodies by raw pointer, so this one must be taken out before it goes.
Body::~Body() { Leave(); }

Body& Body::SetStatic(bool isStatic) {
  if (std::exchange(settings_.isStatic, isStatic) != isStatic) Rejoin();
  return *this;
}

Body& Body::SetBox(Vec2 size) {
  settings_.box = size;
  Rejoin();
  return *this;
}

Body& Body::TieTo(Body& other, float length) {
  // Both know of it, because the joint is made by whichever of the two joins the world last.
  ties_.push_back({other, length});
  other.ties_.push_back({this, length});
  // If the other body has not joined yet, AddJoint does nothing and the other's Join makes the
  // joint.
  if (body_) AddJoint(ties_.back());
  return *this;
}

void Body::AddImpulse(Vec2 impulse) {
  if (body_) body_->ApplyLinearImpulseToCenter(ToBox2d(impulse), true);
}

void Body::AddForce(Vec2 force) {
  if (body_) body_->ApplyForceToCenter(ToBox2d(force), true);
}

void Body::AddTorque(float torque) {
  if (body_) body_->ApplyTorque(torque, true);
}

void Body::OnEnable() { Join(); }

void Body::OnDisable() { Leave(); }

void Body::OnPlacementChanged() {
  // The flag queues a body once however often its node moves before the next step; ReadNode clears
  // it.
  if (body_ && !std::exchange(nodeMoved_, true)) world_->movedBodies.push_back(this);
}

void Body::Join() {
  const bool onCanvas = Canvas::Of(GetNode()) != nullptr;
  world_ = PhysicsWorld::Current(onCanvas);
  unitsPerMetre_ = onCanvas ? kPixelsPerWorldUnit : 1;

  b2BodyDef definition;
  definition.type = IsStatic() ? b2_staticBody : b2_dynamicBody;
  definition.gravityScale = settings_.gravityScale;
  definition.linearDamping = settings_.damping;
  definition.angularDamping = kAngularDamping;
  body_ = world_->box2d.CreateBody(&definition);
  if (!IsStatic()) world_->dynamicBodies.push_back(this);

  ReadNode();
  AddShape();
  for (const Tie& tie : ties_) AddJoint(tie);
}

void Body::Leave() {
  if (!body_) return;
  // Asks the Box2D body, not the settings, because SetStatic has already changed those when Rejoin
  // gets here.
  if (body_->GetType() == b2_dynamicBody) std::erase(world_->dynamicBodies, this);
  // Box2D destroys the attached joints with the body. The ties stay, so a later Join can make them
  // again.
  world_->box2d.DestroyBody(std::exchange(body_, nullptr));
}

void Body::Rejoin() {
  if (!body_) return;
  Leave();
  Join();
}

void Body::AddShape() {
  // Both shapes are declared out here because the fixture definition points at one until
  // CreateFixture has copied it.
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  fixture.friction = settings_.friction;
  fixture.restitution = settings_.bounce;
  if (settings_.box != Vec2()) {
    const Vec2 size = glm::max(settings_.box / unitsPerMetre_, kThinnest);
    box.SetAsBox(size.x / 2, size.y / 2);
    fixture.shape = &box;
    // Density is worked out backwards so that the body weighs settings_.mass at any size: 1 kg on
    // a box of 1 by 0.5 metres gives 2.
    fixture.density = settings_.mass / (size.x * size.y);
  } else if (settings_.radius > 0) {
    circle.m_radius = std::max(settings_.radius / unitsPerMetre_, kThinnest);
    fixture.shape = &circle;
    fixture.density = settings_.mass / (kPi * circle.m_radius * circle.m_radius);
  } else {
    // With no fixture to take a mass from, it is set directly, as a point without rotational
    // inertia.
    const b2MassData point{settings_.mass, {0, 0}, 0};
    body_->SetMassData(&point);
    return;
  }
  body_->CreateFixture(&fixture);
}

void Body::AddJoint(const Tie& tie) {
  if (!tie.other || !tie.other->body_) return;
  b2DistanceJointDef joint;
  joint.bodyA = body_;
  joint.bodyB = tie.other->body_;
  // Between zero and the full length the joint is slack, so it pulls but never pushes.
  joint.minLength = 0;
  joint.length = joint.maxLength = tie.length / unitsPerMetre_;
  world_->box2d.CreateJoint(&joint);
  // Creating a joint does not wake a sleeping body, which would then ignore it.
  joint.bodyB->SetAwake(true);
}

void Body::ReadNode() {
  nodeMoved_ = false;
  if (!body_) return;
  const Node& node = GetNode();
  body_->SetTransform(ToBox2d(node.WorldPosition() / unitsPerMetre_), node.Rotation() * kDegToRad);
  body_->SetAwake(true);
  // Bodies tied to this one may be asleep and would otherwise hang where they were when their
  // anchor moves.
  for (b2JointEdge* edge = body_->GetJointList(); edge; edge = edge->next) {
    edge->other->SetAwake(true);
  }
}

void Body::WriteNode() {
  // A sleeping body has not moved, so its node is left alone.
  if (!body_->IsAwake()) return;
  Node& node = GetNode();
  const b2Vec2 position = body_->GetPosition();
  nodeMoved_ = true;  // So that this move is not taken for someone else's.
  node.SetWorldPosition(Vec2(position.x, position.y) * unitsPerMetre_);
  node.SetRotation(body_->GetAngle() / kDegToRad);
  node.WorldTransform();  // A node tells of a move only if it was read since the last.
  nodeMoved_ = false;
}

}  // namespace engine
