#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/expr/expression_parse.hpp"

namespace {

constexpr const char *kExpression = "3*exp(x)*tan(x)/(8+log(x))";

// One evaluation as the parser offers it to callers: conversion to postfix, then evaluation.
void BM_EvaluateAt(benchmark::State &state) {
  ExpressionParse parser;
  parser.CheckSyntax(kExpression);
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.EvaluateAt(x));
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_EvaluateAt);

// One evaluation of a list converted beforehand, as the integral does at every point.
void BM_EvaluatePostfix(benchmark::State &state) {
  ExpressionParse parser;
  parser.CheckSyntax(kExpression);
  parser.ToPostfix();
  double x = 1.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(parser.EvaluatePostfix(x));
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_EvaluatePostfix);

void BM_IntegrateExpSin(benchmark::State &state) {
  double result = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ExpressionParse::IntegrateExpression("sin(x)*exp(x)", 3.0, 0.0, 1e-6, result));
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_IntegrateExpSin);

// An integrand whose Romberg values never settle runs into the work budget: this is the
// longest an expression can keep the window busy, about 2 seconds whatever its length
// (argument: the number of times the 26-character expression is repeated, joined by "+").
void BM_IntegrateUnsettled(benchmark::State &state) {
  std::string text = kExpression;
  for (int64_t i = 1; i < state.range(0); ++i) text = text + "+" + kExpression;
  double result = 0.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ExpressionParse::IntegrateExpression(text, 3.0, 0.5, 0.0, result));
  }
}
BENCHMARK(BM_IntegrateUnsettled)->Arg(1)->Arg(40)->Arg(3800)->Unit(benchmark::kMillisecond);

}  // namespace
