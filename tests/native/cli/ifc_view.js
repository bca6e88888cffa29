// What a BIM reader (web-ifc) makes of an .ifc file, as JSON on stdout: the schema, the length
// unit, the spatial structure, and each door and window with its sizes, its type object's
// enumerations and panels, where its frame stands, the box its body's meshes fill (world,
// millimetres) and the wall its opening voids.
//   node ifc_view.js WEB_IFC_DIR FILE.ifc
'use strict';
const fs = require('fs');
const path = require('path');

const [webIfcDir, file] = process.argv.slice(2);
const WebIFC = require(path.join(webIfcDir, 'node_modules', 'web-ifc', 'web-ifc-api-node.js'));

const value = (v) => (v === null || v === undefined ? null : typeof v === 'object' && 'value' in v ? v.value : v);

function matrixOf(api, model, axesId) {
  const axes = api.GetLine(model, axesId, true);
  const loc = axes.Location.Coordinates.map(value);
  const z = axes.Axis ? axes.Axis.DirectionRatios.map(value) : [0, 0, 1];
  const x = axes.RefDirection ? axes.RefDirection.DirectionRatios.map(value) : [1, 0, 0];
  const y = [z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]];
  return { loc, x, y, z };
}

// A local placement's frame in the world, through the placements it is relative to.
function worldFrame(api, model, placementId) {
  const lp = api.GetLine(model, placementId, false);
  const own = matrixOf(api, model, value(lp.RelativePlacement));
  if (!lp.PlacementRelTo) return own;
  const parent = worldFrame(api, model, value(lp.PlacementRelTo));
  const apply = (v) => [0, 1, 2].map((i) => parent.x[i] * v[0] + parent.y[i] * v[1] + parent.z[i] * v[2]);
  const loc = apply(own.loc).map((c, i) => c + parent.loc[i]);
  return { loc, x: apply(own.x), y: apply(own.y), z: apply(own.z) };
}

const round = (v) => Math.round(v * 1000) / 1000 + 0;

async function main() {
  const api = new WebIFC.IfcAPI();
  await api.Init();
  const model = api.OpenModel(new Uint8Array(fs.readFileSync(file)));
  const ids = (type) => {
    const v = api.GetLineIDsWithType(model, type);
    const out = [];
    for (let i = 0; i < v.size(); ++i) out.push(v.get(i));
    return out;
  };
  const out = { schema: api.GetModelSchema(model), products: [] };
  for (const id of ids(WebIFC.IFCSIUNIT)) {
    const u = api.GetLine(model, id);
    if (value(u.UnitType) === 'LENGTHUNIT') out.length_unit = `${value(u.Prefix)} ${value(u.Name)}`;
  }
  out.sites = ids(WebIFC.IFCSITE).length;
  out.buildings = ids(WebIFC.IFCBUILDING).length;
  out.storeys = ids(WebIFC.IFCBUILDINGSTOREY).length;
  const guids = new Set();
  let rooted = 0;
  for (const id of ids(WebIFC.IFCRELAGGREGATES)) rooted += api.GetLine(model, id).RelatedObjects.length;
  out.aggregated = rooted;

  // The type of each product, the opening each fills and the wall each opening voids.
  const typeOf = new Map();
  for (const id of ids(WebIFC.IFCRELDEFINESBYTYPE)) {
    const rel = api.GetLine(model, id);
    for (const o of rel.RelatedObjects) typeOf.set(value(o), value(rel.RelatingType));
  }
  const filled = new Map();
  for (const id of ids(WebIFC.IFCRELFILLSELEMENT)) {
    const rel = api.GetLine(model, id);
    filled.set(value(rel.RelatedBuildingElement), value(rel.RelatingOpeningElement));
  }
  const voided = new Map();
  for (const id of ids(WebIFC.IFCRELVOIDSELEMENT)) {
    const rel = api.GetLine(model, id);
    voided.set(value(rel.RelatedOpeningElement), value(rel.RelatingBuildingElement));
  }
  const contained = new Set();
  for (const id of ids(WebIFC.IFCRELCONTAINEDINSPATIALSTRUCTURE))
    for (const e of api.GetLine(model, id).RelatedElements) contained.add(value(e));
  const layerThickness = new Map();
  for (const id of ids(WebIFC.IFCRELASSOCIATESMATERIAL)) {
    const rel = api.GetLine(model, id);
    const usage = api.GetLine(model, value(rel.RelatingMaterial));
    const set = api.GetLine(model, value(usage.ForLayerSet));
    const thickness = set.MaterialLayers.reduce((t, l) => t + value(api.GetLine(model, value(l)).LayerThickness), 0);
    for (const o of rel.RelatedObjects) layerThickness.set(value(o), thickness);
  }

  // The world box of each product's meshes and their triangles, as the reader builds them: in
  // metres, y up (the file's z), the file's y pointing back out of the screen.
  const boxes = new Map();
  api.StreamAllMeshes(model, (mesh) => {
    const box = boxes.get(mesh.expressID) || { min: [Infinity, Infinity, Infinity], max: [-Infinity, -Infinity, -Infinity], triangles: 0 };
    for (let g = 0; g < mesh.geometries.size(); ++g) {
      const placed = mesh.geometries.get(g);
      const geometry = api.GetGeometry(model, placed.geometryExpressID);
      const v = api.GetVertexArray(geometry.GetVertexData(), geometry.GetVertexDataSize());
      box.triangles += geometry.GetIndexDataSize() / 3;
      const m = placed.flatTransformation;
      for (let i = 0; i < v.length; i += 6) {
        const r = [0, 1, 2].map((k) => m[k] * v[i] + m[4 + k] * v[i + 1] + m[8 + k] * v[i + 2] + m[12 + k]);
        const p = [r[0], -r[2], r[1]].map((c) => c * 1000);
        for (let k = 0; k < 3; ++k) {
          box.min[k] = Math.min(box.min[k], p[k]);
          box.max[k] = Math.max(box.max[k], p[k]);
        }
      }
      geometry.delete();
    }
    boxes.set(mesh.expressID, box);
  });
  const mm = (box) => box && { min: box.min.map(round), max: box.max.map(round), triangles: box.triangles };

  for (const [cls, type] of [['IfcDoor', WebIFC.IFCDOOR], ['IfcWindow', WebIFC.IFCWINDOW]]) {
    for (const id of ids(type)) {
      const p = api.GetLine(model, id);
      guids.add(value(p.GlobalId));
      const item = {
        class: cls,
        name: value(p.Name),
        width: value(p.OverallWidth),
        height: value(p.OverallHeight),
        operation: value(cls === 'IfcDoor' ? p.OperationType : p.PartitioningType),
        contained: contained.has(id),
      };
      if (p.ObjectPlacement) {
        const f = worldFrame(api, model, value(p.ObjectPlacement));
        item.at = f.loc.map(round);
        item.x_axis = f.x.map(round);
        item.box = mm(boxes.get(id));
      }
      const t = typeOf.get(id);
      if (t) {
        const tl = api.GetLine(model, t);
        item.type = {
          name: value(tl.Name),
          element_type: value(tl.ElementType),
          operation: value(cls === 'IfcDoor' ? tl.OperationType : tl.PartitioningType),
          user_defined: value(cls === 'IfcDoor' ? tl.UserDefinedOperationType : tl.UserDefinedPartitioningType),
          panels: (tl.HasPropertySets || []).map((ref) => {
            const panel = api.GetLine(model, value(ref));
            return `${value(panel.OperationType)} ${value(panel.PanelPosition)}`;
          }),
        };
      }
      const opening = filled.get(id);
      if (opening) {
        const wall = voided.get(opening);
        item.wall = {
          class: api.GetNameFromTypeCode(api.GetLineType(model, wall)),
          thickness: layerThickness.get(wall),
          box: mm(boxes.get(wall)),
          contained: contained.has(wall),
        };
      }
      out.products.push(item);
    }
  }
  out.unique_ids = guids.size;
  api.CloseModel(model);
  process.stdout.write(JSON.stringify(out, null, 1) + '\n');
}

main().catch((e) => {
  process.stderr.write(String(e && e.stack ? e.stack : e) + '\n');
  process.exit(1);
});
