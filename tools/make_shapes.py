#!/usr/bin/env python3
"""Models the player ship, the ten enemy kinds and the nine asteroids as low-poly meshes with a
colour per vertex (resources/meshes/*.json, built with tools/mesh_kit.py) and points their
templates at them. Run by hand; the templates and meshes it writes are kept in the repository:
python3 tools/make_shapes.py   (then python3 tools/make_library_art.py for the library models)

Models are built in the ship's frame: z forward, y up, x to the right. Enemies are turned
(90, 0, 0) in the field, so their local x and y lie in the play plane (y toward the top of the
screen) and local z points down into the ground; to_enemy() turns a model into that frame with
its nose toward the bottom of the screen, where the player flies.
"""
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from mesh_kit import Model, blob, box, chain, lathe, mirror_x, move, ring, rot_x, rot_y, rot_z, scale, shade, slab  # noqa: E402

R = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")


def part(name, mesh, color, pos=(0, 0, 0), scale=(1, 1, 1), rot=(0, 0, 0), shader="lit"):
    return {"name": name, "position": list(pos), "rotation": list(rot), "scale": list(scale),
            "components": [{"type": "MeshFilter", "mesh": mesh},
                           {"type": "MeshRenderer", "material": {"color": list(color) + [1], "shader": shader}}]}


def model_part(name, path, pos=(0, 0, 0), rot=(0, 0, 0), size=1.0):
    """A child that draws a mesh file in its own vertex colours."""
    return part(name, {"file": path}, (1, 1, 1), pos, (size, size, size), rot)


GLOW = "unlit"


# ---- Player ship -----------------------------------------------------------------------------

HULL=(0.80,0.84,0.90); DARK=(0.22,0.25,0.32); BLUE=(0.20,0.42,0.85); ACC=(1.0,0.55,0.10); GLASS=(0.35,0.85,1.0)
def nave():
    m=Model()
    m.add(lathe([(-1.35,0.26),(-1.1,0.40),(-0.3,0.44),(0.6,0.36),(1.4,0.20),(2.05,0.0)],8,[DARK,HULL,HULL,HULL,ACC],sx=1.0,sy=0.7))
    m.add(lathe([(-0.1,0.0),(0.15,0.2),(0.7,0.2),(1.15,0.0)],8,GLASS,sx=0.9,sy=0.8).transformed(move(0,0.22,0)))
    wing=slab([(0.3,0.55),(0.3,-0.95),(1.9,-1.25),(1.9,-0.85)],0.12,BLUE,bevel=0.15)
    stripe=slab([(0.9,-0.05),(0.9,-0.5),(1.7,-0.95),(1.7,-0.75)],0.04,ACC).transformed(move(0,0.07,0))
    gun=lathe([(-1.3,0.09),(0.0,0.11),(0.6,0.06),(0.9,0.04)],6,[DARK,HULL,DARK]).transformed(move(1.95,0,0))
    pod=lathe([(-1.45,0.16),(-1.3,0.24),(-0.3,0.24),(0.1,0.12)],8,[ACC,DARK,HULL]).transformed(move(0.8,-0.02,0))
    fin=slab([(0.05,-0.6),(0.05,-1.35),(0.75,-1.45),(0.7,-1.15)],0.07,BLUE,plane="yz").transformed(chain(rot_z(-15),move(0.35,0.12,0)))
    side=Model().add(wing).add(stripe).add(gun).add(pod).add(fin)
    m.add(mirror_x(side))
    return m


# ---- Enemies ----------------------------------------------------------------------------------

def to_enemy(m):  # ship frame (z forward, y up) -> enemy frame (nose toward -y, top toward -z)
    return m.transformed(lambda p: (-p[0], -p[2], -p[1]))
def lathe_y(profile, sides, cols, **kw):
    return lathe(profile, sides, cols, axis="y", **kw)
# 1 red fighter: forward-swept wings, yellow canopy
def e1():
    R=(0.85,0.16,0.14); D=(0.35,0.06,0.06); Y=(1.0,0.82,0.25)
    m=Model()
    m.add(lathe([(-1.0,0.3),(-0.7,0.42),(0.3,0.38),(1.0,0.12),(1.25,0.0)],6,[D,R,R,D],sy=0.7))
    m.add(lathe([(-0.2,0),(0.0,0.18),(0.45,0.16),(0.7,0)],6,Y,sy=0.8).transformed(move(0,0.2,0)))
    side=Model().add(slab([(0.3,-0.6),(0.3,0.1),(1.45,0.55),(1.45,0.25)],0.1,R,bevel=0.1))
    side.add(slab([(1.3,0.1),(1.3,0.75),(1.55,0.9),(1.55,0.0)],0.22,D))
    side.add(lathe([(-0.95,0.14),(-0.6,0.2),(-0.2,0.1)],6,[Y,D]).transformed(move(0.35,0,0)))
    m.add(mirror_x(side))
    return m
# 2 orange saucer with dome and light ring
def e2():
    O=(0.95,0.5,0.1); D=(0.4,0.2,0.06); G=(0.6,0.9,1.0); L=(1.0,0.95,0.55)
    m=lathe_y([(-0.22,0.0),(-0.2,0.55),(-0.05,1.1),(0.06,1.1),(0.16,0.7),(0.2,0.0)],14,[D,D,O,O,O])
    m.add(lathe_y([(0.12,0.5),(0.35,0.45),(0.55,0.28),(0.62,0.0)],10,G))
    for i in range(8):
        a=2*math.pi*i/8
        m.add(box(1.02*math.cos(a),0.02,1.02*math.sin(a),0.18,0.1,0.18,L))
    return m
# 3 yellow wasp: body with two side pods on struts
def e3():
    Y=(0.95,0.82,0.15); D=(0.35,0.3,0.08); B=(0.15,0.13,0.1)
    m=lathe([(-0.9,0.0),(-0.7,0.35),(-0.2,0.5),(0.3,0.4),(0.8,0.2),(1.0,0.0)],8,[D,Y,B,Y,D],sy=0.8)
    side=Model()
    side.add(lathe([(-0.6,0),(-0.4,0.22),(0.4,0.22),(0.7,0)],6,[D,Y,D]).transformed(move(0.95,0,-0.2)))
    side.add(slab([(0.3,0.1),(0.3,-0.35),(0.95,-0.35),(0.95,-0.05)],0.07,B))
    side.add(slab([(0.3,0.5),(0.3,0.2),(1.25,0.55),(1.25,0.75)],0.03,(0.75,0.85,0.9)).transformed(move(0,0.25,0)))
    m.add(mirror_x(side))
    return m
# 4 green spiked mine with glowing core
def e4():
    G=(0.2,0.72,0.3); D=(0.08,0.3,0.12); C=(0.75,1.0,0.4)
    m=lathe_y([(-0.15,0),(-0.14,0.8),(0.0,1.0),(0.14,0.8),(0.15,0)],12,[D,G,G,D])
    m.add(blob(1,0.42,C).transformed(move(0,0.18,0)))
    for i in range(6):
        sp=lathe([(0.8,0.16),(1.5,0.0)],5,(0.55,0.65,0.5))
        m.add(sp.transformed(rot_y(60*i)))
    return m
# 5 cyan dart
def e5():
    C=(0.12,0.82,0.9); D=(0.05,0.3,0.4); W=(0.85,0.95,1.0)
    m=lathe([(-1.0,0.18),(-0.8,0.26),(0.2,0.24),(1.2,0.0)],6,[W,C,C],sy=0.8)
    side=Model().add(slab([(0.15,-0.2),(0.15,-1.0),(0.8,-1.2),(0.75,-0.9)],0.06,D))
    side.add(slab([(0.1,0.5),(0.1,0.1),(0.45,0.0)],0.05,C))
    m.add(mirror_x(side))
    return m
# 6 blue orb with a tilted ring
def e6():
    B=(0.2,0.35,0.95); L=(0.7,0.8,1.0)
    m=blob(1,0.62,((0.12,0.2,0.6),B),rough=0.05,seed=6)
    m.add(ring(1.05,0.08,16,4,L).transformed(rot_x(20)))
    m.add(blob(1,0.22,(0.9,0.95,1.0)).transformed(move(0,0.5,0.25)))
    return m
# 7 purple manta: wide flat wing, twin stingers, eye
def e7():
    P=(0.55,0.2,0.8); D=(0.25,0.08,0.4); E=(1.0,0.45,1.0)
    m=slab([(-1.5,-0.3),(-0.9,0.5),(0.0,0.75),(0.9,0.5),(1.5,-0.3),(0.0,-0.2)],0.18,P,bevel=0.2)
    m.add(lathe([(-0.7,0),(-0.4,0.25),(0.4,0.25),(0.8,0)],8,D,sy=0.6))
    m.add(blob(1,0.18,E).transformed(move(0,0.12,0.45)))
    side=Model().add(lathe([(-1.5,0.0),(-1.2,0.08),(-0.1,0.1)],5,[E,D]).transformed(move(0.55,0,0)))
    m.add(mirror_x(side))
    return m
# 8 pink star
def e8():
    P=(0.95,0.35,0.65); D=(0.45,0.1,0.3); C=(1.0,0.85,0.92)
    m=Model()
    for i in range(4):
        arm=slab([(0.0,-0.28),(1.15,-0.06),(1.3,0.0),(1.15,0.06),(0.0,0.28)],0.3,P,bevel=0.25)
        m.add(arm.transformed(rot_y(90*i+45)))
    m.add(lathe_y([(-0.2,0),(-0.2,0.42),(0.22,0.3),(0.3,0.0)],10,[D,C,C]))
    return m
# 9 white crystal
def e9():
    W=(0.88,0.94,1.0); C=(0.55,0.85,1.0)
    m=lathe([(-1.0,0),(0,0.55),(1.0,0)],4,[W,C],phase=math.pi/4)
    for x,z,s in ((0.85,0.45,0.35),(-0.85,-0.45,0.35),(0.7,-0.6,0.25)):
        m.add(lathe([(-1,0),(0,0.5),(1,0)],4,C).transformed(chain(scale(s,s,s),move(x,0,z))))
    return m
# 10 armoured tank: boxy hull, plates, twin cannons
def e10():
    D=(0.25,0.22,0.2); A=(0.85,0.65,0.15); G=(0.5,0.47,0.42)
    m=Model()
    m.add(slab([(-0.9,-0.8),(-0.9,0.5),(-0.5,0.8),(0.5,0.8),(0.9,0.5),(0.9,-0.8)],0.5,D,bevel=0.2))
    m.add(slab([(-0.6,-0.5),(-0.6,0.35),(-0.3,0.55),(0.3,0.55),(0.6,0.35),(0.6,-0.5)],0.2,A,bevel=0.2).transformed(move(0,0.3,0)))
    side=Model().add(lathe([(0.3,0.17),(1.35,0.13),(1.5,0.17)],6,[G,D]).transformed(move(0.55,0.05,0)))
    side.add(box(0.98,0,-0.2,0.25,0.45,1.3,G))
    m.add(mirror_x(side))
    return m

ENEMIGOS = [e1, e2, e3, e4, e5, e6, e7, e8, e9, e10]


# ---- Asteroids --------------------------------------------------------------------------------

ROCAS = [((0.32, 0.27, 0.22), (0.62, 0.54, 0.44)), ((0.3, 0.3, 0.32), (0.6, 0.6, 0.62)),
         ((0.35, 0.22, 0.16), (0.7, 0.48, 0.32)), ((0.25, 0.25, 0.22), (0.55, 0.5, 0.4))]


def asteroide(n):
    """A lumpy rock of its own for each template, a little stretched, with darker craters."""
    rnd = random.Random(100 + n)
    low, high = ROCAS[n % len(ROCAS)]
    st = (rnd.uniform(0.85, 1.15), rnd.uniform(0.75, 0.95), rnd.uniform(0.9, 1.2))
    return blob(2, 0.8, (low, high), rough=0.45, seed=200 + n, stretch=st,
                spots=tuple(c * 0.6 for c in low))


# ---- Surface props ------------------------------------------------------------------------------
# Each prop's model is fitted into the box of the primitive it stood for (cube and sphere: 1 unit,
# cylinder and capsule: 1 wide and 2 tall), so the templates keep their sizes and places.

def fit(m, lo, hi):
    """Scales and moves a model into the box lo..hi (per axis), keeping its faces outward."""
    mn=[min(p[i] for p in m.v) for i in range(3)]; mx=[max(p[i] for p in m.v) for i in range(3)]
    k=[(hi[i]-lo[i])/max(mx[i]-mn[i],1e-6) for i in range(3)]
    return m.transformed(lambda p: tuple(lo[i]+(p[i]-mn[i])*k[i] for i in range(3)))
CUBE=((-0.5,-0.5,-0.5),(0.5,0.5,0.5)); SPH=CUBE; CYL=((-0.5,-1,-0.5),(0.5,1,0.5))
BARK=(0.42,0.28,0.16); DBARK=(0.28,0.18,0.1)
def branch(length, r0, r1, col, sides=5):
    return lathe([(0,r0),(length,r1),(length*1.04,0)],sides,col,axis="y")
def arbol_seco(seed):
    rnd=random.Random(seed); m=Model()
    m.add(lathe([(0,0.28),(0.15,0.2),(2.2,0.1),(2.3,0)],6,[DBARK,BARK,BARK],axis="y"))
    for i in range(4+seed%2):
        h=rnd.uniform(0.8,1.9); a=rnd.uniform(0,360); t=rnd.uniform(35,60); L=rnd.uniform(0.6,1.1)
        b=branch(L,0.07,0.03,BARK).transformed(chain(rot_z(t),rot_y(a),move(0,h,0)))
        m.add(b)
    return m
def arbolero():
    m=Model()
    m.add(lathe([(0,0.22),(1.3,0.14),(1.4,0)],6,BARK,axis="y"))
    rnd=random.Random(3)
    for i,(x,y,z,r) in enumerate([(0,1.75,0,0.75),(0.45,1.45,0.2,0.5),(-0.4,1.5,-0.25,0.55),(0.1,2.25,-0.1,0.5)]):
        m.add(blob(1 if i == 0 else 0,r,((0.12,0.35,0.1),(0.3,0.62,0.2)),rough=0.25,seed=10+i).transformed(move(x,y,z)))
    return m
def arbusto(seed,col):
    m=Model(); rnd=random.Random(seed)
    for i in range(5):
        a=2*math.pi*i/5; r=rnd.uniform(0.35,0.5)
        m.add(blob(0,r,(shade(col,0.6),col),rough=0.3,seed=seed+i).transformed(move(0.45*math.cos(a),r*0.6,0.45*math.sin(a))))
    m.add(blob(1,0.55,(shade(col,0.7),shade(col,1.2)),rough=0.3,seed=seed+9).transformed(move(0,0.55,0)))
    return m
def cactus():
    G=(0.22,0.55,0.25); D=(0.12,0.35,0.15)
    m=lathe([(0,0.3),(2.2,0.3),(2.45,0.18),(2.55,0)],8,[G,G,D],axis="y")
    for s,h,l in ((1,0.9,0.9),(-1,1.3,0.7)):
        arm=lathe([(0,0.17),(0.55,0.17)],6,G,axis="x").transformed(move(0.1*s if s>0 else -0.65,h,0))
        up=lathe([(0,0.17),(l,0.17),(l+0.15,0.1),(l+0.2,0)],6,[G,D,D],axis="y").transformed(move(0.62*s,h,0))
        m.add(arm); m.add(up)
    # small pink flower on top
    m.add(blob(0,0.12,(1.0,0.45,0.7)).transformed(move(0,2.6,0)))
    return m
def castillo():
    S=(0.58,0.57,0.6); D=(0.38,0.37,0.42); R=(0.55,0.18,0.15)
    m=Model()
    m.add(box(0,0.6,0,3.0,1.2,2.2,S))
    for i in range(6):
        m.add(box(-1.25+i*0.5,1.3,1.05,0.25,0.2,0.15,D)); m.add(box(-1.25+i*0.5,1.3,-1.05,0.25,0.2,0.15,D))
    for x in (-1.5,1.5):
        for z in (-1.1,1.1):
            m.add(lathe([(0,0.42),(1.9,0.42),(1.9,0.5),(2.1,0.5),(2.1,0.0)],8,[S,D,D,D],axis="y").transformed(move(x,0,z)))
            m.add(lathe([(2.1,0.5),(2.9,0)],8,R,axis="y").transformed(move(x,0,z)))
    m.add(box(0,0.45,1.12,0.6,0.9,0.1,(0.2,0.14,0.1)))
    m.add(lathe([(0,0.55),(2.2,0.55),(2.4,0.62),(3.4,0)],8,[S,D,R],axis="y"))
    return m
def cristal(col, n, seed, tall=1.0):
    rnd=random.Random(seed); m=Model()
    for i in range(n):
        h=rnd.uniform(0.8,1.6)*tall; r=rnd.uniform(0.18,0.3)
        c=lathe([(0,r*0.8),(h*0.8,r),(h,0)],6,[shade(col,0.8),shade(col,1.25)],axis="y")
        tilt=0 if i==0 else rnd.uniform(15,40)
        m.add(c.transformed(chain(rot_z(tilt),rot_y(rnd.uniform(0,360)))))
    m.add(blob(1,0.35,((0.3,0.28,0.3),(0.45,0.42,0.45)),rough=0.3,seed=seed,stretch=(1.4,0.4,1.4)))
    return m
def diamante():
    C=(0.75,0.95,1.0)
    return lathe([(0,0),(0.65,0.5),(1.0,0.32),(1.05,0)],8,[shade(C,0.9),C,shade(C,1.3)],axis="y")
def ectoplasma():
    G=(0.45,1.0,0.55)
    m=blob(1,0.5,((0.2,0.7,0.35),G),rough=0.35,seed=41)
    for i in range(4):
        a=2*math.pi*i/4
        m.add(blob(0,0.18,(0.8,1,0.8)).transformed(move(0.45*math.cos(a),-0.1+0.2*(i%2),0.45*math.sin(a))))
    return m
def hongo():
    R=(0.82,0.2,0.16); W=(0.95,0.92,0.85)
    m=lathe([(0,0.16),(0.9,0.13),(1.0,0.2)],8,W,axis="y")
    m.add(lathe([(0.85,0.0),(0.88,0.9),(1.15,0.85),(1.45,0.5),(1.6,0.0)],12,[shade(W,0.8),R,R,R],axis="y"))
    rnd=random.Random(7)
    for i in range(7):
        a=rnd.uniform(0,2*math.pi); rr=rnd.uniform(0.2,0.7)
        y=1.6-0.75*(rr/0.9)**2
        m.add(blob(0,0.09,W).transformed(move(rr*math.cos(a),y,rr*math.sin(a))))
    return m
def bismuto():
    m=Model(); cols=[(0.9,0.4,0.8),(0.4,0.6,1.0),(0.3,0.9,0.7),(1.0,0.8,0.3),(0.7,0.4,1.0)]
    for i in range(5):
        s=1.0-i*0.18
        m.add(box(0.05*i,i*0.22+0.11,-0.04*i,s,0.22,s,cols[i]))
        m.add(box(0.05*i+s*0.45,i*0.22+0.2,-0.04*i,0.1,0.1,s*0.8,shade(cols[i],0.7)))
    return m
def monolito():
    B=(0.1,0.1,0.13); G=(0.3,0.9,1.0)
    m=slab([(-0.5,-3),(0.5,-3),(0.5,2.6),(0,3),(-0.5,2.6)],1.0,B,plane="xy",bevel=0.1)
    for i in range(5):
        m.add(box(0,-2.2+i*1.0,-0.52,0.5 if i%2 else 0.3,0.12,0.02,G))
    return m
def piramide():
    S=(0.85,0.74,0.45); D=(0.6,0.5,0.3)
    m=Model()
    for i in range(4):
        w=4-i*0.9
        m.add(box(0,0.35+i*0.7,0,w,0.7,w,S if i%2==0 else shade(S,0.92)))
    m.add(lathe([(2.8,0.5),(3.4,0)],4,(1.0,0.85,0.3),axis="y",phase=math.pi/4))
    m.add(box(0,0.3,2.0,0.6,0.6,0.1,(0.15,0.1,0.05)))
    return m
def alien(col, seed):
    rnd=random.Random(seed); m=Model()
    m.add(lathe([(0,0.12),(1.4,0.08),(1.5,0.0)],6,shade(col,0.6),axis="y"))
    m.add(blob(1,0.38,(shade(col,0.8),(1.0,0.95,0.6)),rough=0.2,seed=seed).transformed(move(0,1.7,0)))
    for i in range(5):
        a=360*i/5+rnd.uniform(-10,10)
        leaf=slab([(0,-0.1),(0.9,-0.2),(1.2,0),(0.9,0.2),(0,0.1)],0.05,col,plane="xz",thin=True).transformed(chain(rot_z(35),rot_y(a),move(0,0.3+0.1*(i%2),0)))
        m.add(leaf)
    return m
def palmera(seed, leaves=7, trunk=2.4):
    T=(0.5,0.38,0.22); L=(0.22,0.6,0.18)
    m=Model()
    for i in range(3):
        y0=trunk*i/3; y1=trunk*(i+1)/3
        m.add(lathe([(y0,0.16-0.024*i),(y1,0.14-0.024*i)],5,shade(T,0.85 if i%2 else 1.05),axis="y").transformed(move(0.08*i*i/3,0,0)))
    top=(0.08*9/3,trunk,0)
    for i in range(leaves):
        a=360*i/leaves
        leaf=slab([(0,-0.06),(0.6,-0.22),(1.3,-0.1),(1.55,0),(1.3,0.1),(0.6,0.22),(0,0.06)],0.04,shade(L,0.9+0.2*(i%2)),plane="xz",thin=True)
        m.add(leaf.transformed(chain(rot_z(-25 - 10*(i%2)),rot_y(a),move(*top))))
    return m
def rocas(seed):
    m=Model(); rnd=random.Random(seed)
    low,high=(0.33,0.28,0.26),(0.6,0.52,0.48)
    m.add(blob(1,0.5,(low,high),rough=0.4,seed=seed,stretch=(1.2,0.8,1)))
    for i in range(2):
        a=rnd.uniform(0,2*math.pi)
        m.add(blob(0,rnd.uniform(0.2,0.3),(low,high),rough=0.4,seed=seed+i+1).transformed(move(0.55*math.cos(a),-0.15,0.55*math.sin(a))))
    return m
def rueda():
    W=(0.6,0.45,0.3); M=(0.45,0.45,0.5)
    m=ring(0.42,0.08,24,6,W,sy=1.0)
    m.add(lathe([(-0.12,0.1),(0.12,0.1)],8,M,axis="y"))
    for i in range(8):
        m.add(lathe([(0.08,0.035),(0.38,0.035)],4,M,axis="x").transformed(rot_y(45*i)))
    return m
def volcan():
    R=(0.35,0.18,0.1); D=(0.2,0.1,0.07); L=(1.0,0.55,0.1)
    m=lathe([(0,1.0),(0.3,0.85),(0.9,0.4),(1.0,0.28),(0.85,0.18),(0.8,0.0)],12,[D,R,R,shade(R,0.6),L],axis="y")
    rnd=random.Random(9)
    for i in range(5):
        a=rnd.uniform(0,360)
        m.add(slab([(0,-0.04),(0.7,-0.02),(0.7,0.02),(0,0.04)],0.02,L,plane="xz").transformed(chain(rot_z(-30),rot_y(a),move(0,0.95,0))))
    return m
def zafiro():
    F=(0.95,0.2,0.7)
    return cristal(F,5,77,tall=1.2)
def hielo():
    I=(0.7,0.88,1.0)
    m=Model()
    m.add(box(0,0.5,0,1,1,1,I))
    m.add(cristal((0.85,0.95,1.0),4,31,tall=0.9).transformed(move(0,0.9,0)))
    return m

PROPS = {
 "arbolSeco1": (lambda: arbol_seco(1), CYL), "arbolSeco2": (lambda: arbol_seco(2), CYL),
 "arbolSeco3": (lambda: arbol_seco(3), CYL), "arbolSeco4": (lambda: arbol_seco(4), CYL),
 "arbolero": (arbolero, CYL),
 "arbustos": (lambda: arbusto(11,(0.28,0.55,0.2)), SPH), "arbustos1": (lambda: arbusto(12,(0.35,0.6,0.18)), SPH),
 "arbustos2": (lambda: arbusto(13,(0.4,0.5,0.15)), SPH),
 "cactus": (cactus, CYL), "castillo": (castillo, CUBE), "cuboHielo": (hielo, CUBE), "diamante": (diamante, CUBE),
 "ectoplasma": (ectoplasma, SPH), "hongoGigante": (hongo, SPH), "mineralBismuto": (bismuto, CUBE),
 "monolito": (monolito, CUBE), "piramide": (piramide, CUBE),
 "plantaExtraterrestre1": (lambda: alien((0.35,0.85,0.75),21), CYL),
 "plantaExtraterrestre2": (lambda: alien((0.55,0.55,0.95),22), CYL),
 "plantaPlatano": (lambda: palmera(1), CYL), "plantaPlatano2": (lambda: palmera(2, 6, 1.2), CYL),
 "platanero": (lambda: palmera(3, 8), CYL),
 "rocas": (lambda: rocas(51), SPH), "rocas1": (lambda: rocas(52), SPH), "rocas2": (lambda: rocas(53), SPH),
 "rocas3": (lambda: rocas(54), SPH), "rocas4": (lambda: rocas(55), SPH), "rocasLaterales": (lambda: rocas(56), SPH),
 "ruedaGigante": (rueda, CYL), "safiroFucsia": (zafiro, CUBE), "volcan": (volcan, CYL),
}


# ---- Pickups --------------------------------------------------------------------------------------
# Light grey, so each pickup's own material colour tints them: an element is a cut crystal, a
# coin a milled disc with a raised star.

def gema():
    W = (0.95, 0.95, 0.95)
    m = lathe([(-0.5, 0.0), (-0.05, 0.5), (0.12, 0.42), (0.3, 0.0)], 8, [shade(W, 0.75), W, (1, 1, 1)],
              axis="y", phase=math.pi / 8)
    return m


def moneda():
    G = (0.95, 0.95, 0.95)
    m = lathe([(-0.1, 0.0), (-0.1, 0.42), (-0.07, 0.5), (0.07, 0.5), (0.1, 0.42), (0.1, 0.0)], 12,
              [shade(G, 0.8), (1, 1, 1), G, (1, 1, 1), G], axis="y")
    star = [(0.28 * math.cos(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45),
             0.28 * math.sin(math.pi / 2 + k * math.pi / 5) * (1 if k % 2 == 0 else 0.45)) for k in range(10)]
    for k in range(10):
        tri = [(0.0, 0.0), star[k], star[(k + 1) % 10]]
        for y in (0.11, -0.11):
            m.add(slab(tri, 0.02, (1, 1, 1), thin=True).transformed(move(0, y, 0)))
    return m


def vestir_recogidas():
    fit(gema(), *CUBE).write("elemento")
    fit(moneda(), *CYL).write("moneda")
    carpeta = os.path.join(R, "elementosCombinarTransparentes")
    for nombre in sorted(os.listdir(carpeta)):
        if not (nombre.startswith("elemento") or nombre.startswith("moneda")) or not nombre.endswith(".json"):
            continue
        full = os.path.join(carpeta, nombre)
        d = json.load(open(full))
        forma = next((c for c in d.get("children", []) if c.get("name") == "forma"), None)
        if not forma:
            continue
        for c in forma["components"]:
            if c["type"] == "MeshFilter":
                c["mesh"] = {"file": "meshes/moneda" if nombre.startswith("moneda") else "meshes/elemento"}
        with open(full, "w") as f:
            f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def vestir_props():
    for nombre, (hacer, caja) in PROPS.items():
        ruta = "meshes/prop_" + nombre
        fit(hacer(), *caja).write("prop_" + nombre)
        full = os.path.join(R, "objetosFondoPlanetas", nombre + ".json")
        d = json.load(open(full))
        forma = next(c for c in d["children"] if c["name"] == "forma")
        for c in forma["components"]:
            if c["type"] == "MeshFilter":
                c["mesh"] = {"file": ruta}
            if c["type"] == "MeshRenderer":
                c["material"] = {"color": [1, 1, 1, 1], "shader": "lit"}
        with open(full, "w") as f:
            f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


# ---- Map places -------------------------------------------------------------------------------
# The galaxy map's two bases (tools/make_map_scene.py draws them in place of a cube): the
# command base with its solar wings, the weapons lab with three work arms.

def estacion(body, accent, arms):
    """A space station around the y axis: a hub with domes, a docking spire, and either solar
    wings (the command base) or work arms with pods (the weapons lab)."""
    W=(0.85,0.88,0.92); D=(0.25,0.28,0.33); L=(1.0,0.9,0.6)
    m=lathe([(-0.55,0.0),(-0.5,0.25),(-0.3,0.45),(0.3,0.45),(0.5,0.25),(0.55,0.0)],12,[D,body,W,body,D],axis="y")
    m.add(lathe([(-0.32,0.47),(-0.22,0.47)],12,L,axis="y"))
    m.add(lathe([(0.5,0.08),(1.1,0.05),(1.2,0.0)],6,[accent,W],axis="y"))
    m.add(lathe([(-1.0,0.0),(-0.5,0.12)],6,D,axis="y"))
    if arms == "paneles":
        side=Model()
        side.add(lathe([(0.4,0.05),(0.95,0.05)],6,W,axis="x"))
        for k in range(3):
            side.add(slab([(0.95+k*0.42,-0.28),(1.32+k*0.42,-0.28),(1.32+k*0.42,0.28),(0.95+k*0.42,0.28)],0.03,(0.15,0.3,0.7),edge=W,plane="xy"))
        m.add(mirror_x(side))
    else:
        for a in (0,120,240):
            arm=Model().add(lathe([(0.4,0.06),(1.0,0.06)],6,W,axis="x"))
            arm.add(blob(1,0.22,(body,accent)).transformed(move(1.15,0,0)))
            m.add(arm.transformed(rot_y(a)))
    return m

NAVE_TAMANO = 1.2  # the hull drawn a little larger than its collider, so it reads at 720p


def vestir_nave():
    """The ship template draws the modelled hull in place of its old capsule and plate."""
    full = os.path.join(R, "naves/nave.json")
    d = json.load(open(full))
    modelo = next(c for c in d["children"] if c["name"] == "animacionSalida")
    hijos = [c for c in modelo["children"] if c["name"] not in ("casco", "alas")]
    casco = model_part("casco", "meshes/nave", size=NAVE_TAMANO)
    modelo["children"] = [casco] + hijos
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def poner(path, partes):
    full = os.path.join(R, path)
    d = json.load(open(full))
    d["children"] = [c for c in d.get("children", []) if not _es_forma(c)] + partes
    with open(full, "w") as f:
        f.write(json.dumps(d, indent=1, ensure_ascii=False) + "\n")


def _es_forma(c):
    # The children this script writes: meshes without behaviours.
    tipos = {x["type"] for x in c.get("components", [])}
    return tipos <= {"MeshFilter", "MeshRenderer"} and not c.get("children")


if __name__ == "__main__":
    nave().write("nave")
    vestir_nave()
    vestir_props()
    vestir_recogidas()
    estacion((0.56, 0.64, 0.68), (0.26, 0.65, 0.96), "paneles").write("estacion_baseDeComandos")
    estacion((0.55, 0.43, 0.39), (1.0, 0.44, 0.26), "brazos").write("estacion_baseArmas")
    for k, f in enumerate(ENEMIGOS, 1):
        to_enemy(f()).write("enemigo%d" % k)
        poner("enemigos/Enemigo%d.json" % k, [model_part("forma", "meshes/enemigo%d" % k)])
    for n in range(9):
        asteroide(n).write("asteroide%d" % n)
        poner("astre_%d.json" % n, [model_part("forma", "meshes/asteroide%d" % n)])
    print("shapes written")
